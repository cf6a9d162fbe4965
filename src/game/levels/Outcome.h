#pragma once

namespace game {

/// How a level has ended: `complete` once its result is recorded, `dead` once its game-over panel shows.
enum class Outcome { running, complete, dead };

} // namespace game
