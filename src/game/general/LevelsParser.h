#pragma once

#include "game/markup/Marker.h"

namespace game {

class GameLevel;

/// Turns a layout into a level's bodies, joints, devices and pictures. It serves one `parseLevel`, and the level owns
/// all that it makes. A marker that makes no sense is reported and left out.
class LevelsParser {
public:
    explicit LevelsParser(GameLevel& level) : level_(level) {}

    /// Throws rt::Error when there is no such symbol.
    void parseLevel(const std::string& layoutName);

private:
    struct DepthRequest {
        rt::DisplayObjectPtr object;
        int depth;
    };

    void read(const Marker& marker);
    void createJoints();
    void placePictures();
    void replaceByRaster(const rt::Clip& clip);
    void applyDepths();

    // LevelsParserDevices.cpp. These two tell whether the marker was theirs.
    bool readControl(const Marker& marker);
    bool readDevice(const Marker& marker);
    void readTurnAround(const Marker& marker);
    void readRotationLever(const Marker& marker);
    void readTreadButton(const Marker& marker);
    template <class T, class... Args>
    T& addDevice(const Marker& marker, Args&&... args);
    template <class T>
    void addShownDevice(const Marker& marker);

    GameLevel& level_;
    std::vector<rt::DisplayObjectPtr> pictures_;
    std::vector<Marker> revoluteJoints_;
    std::vector<Marker> distanceJoints_;
    std::vector<DepthRequest> placeholders_;
    std::vector<DepthRequest> depthRequests_;
};

} // namespace game
