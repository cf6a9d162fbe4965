/*
 * Builds the links to a portal, with a query that tells the portal where the player came from. The
 * link methods pass their source through `portalQuery`, which cuts it down to a registrable domain
 * before `trackingQuery` formats it; a direct call to `trackingQuery` skips that step.
 * `getMoreGamesLink` and `getPromotionLink` leave the query out when `useGoogleAnalitics` is
 * false.
 */
#include "game/localisation/Brand.h"

#include "game/utils/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

/// The endings under which a registrable domain has three labels.
// clang-format off
constexpr std::string_view doubleSuffixes[] = {
    "ac.cn", "ac.jp", "ac.uk", "ad.jp", "adm.br", "adv.br", "agr.br", "ah.cn", "am.br", "arq.br", "art.br", "asn.au",
    "ato.br", "av.tr", "bel.tr", "bio.br", "biz.tr", "bj.cn", "bmd.br", "cim.br", "cng.br", "cnt.br", "co.at",
    "co.jp", "co.uk", "com.au", "com.br", "com.cn", "com.eg", "com.hk", "com.mx", "com.ru", "com.tr", "com.tw",
    "conf.au", "cq.cn", "csiro.au", "dr.tr", "ecn.br", "edu.au", "edu.br", "edu.tr", "emu.id.au", "eng.br", "esp.br",
    "etc.br", "eti.br", "eun.eg", "far.br", "fj.cn", "fm.br", "fnd.br", "fot.br", "fst.br", "g12.br", "gb.com",
    "gb.net", "gd.cn", "gen.tr", "ggf.br", "gob.mx", "gov.au", "gov.br", "gov.cn", "gov.hk", "gov.tr", "gr.jp",
    "gs.cn", "gx.cn", "gz.cn", "ha.cn", "hb.cn", "he.cn", "hi.cn", "hk.cn", "hl.cn", "hn.cn", "id.au", "idv.tw",
    "imb.br", "ind.br", "inf.br", "info.au", "info.tr", "jl.cn", "jor.br", "js.cn", "jx.cn", "k12.tr", "lel.br",
    "ln.cn", "ltd.uk", "mat.br", "me.uk", "med.br", "mil.br", "mil.tr", "mo.cn", "mus.br", "name.tr", "ne.jp",
    "net.au", "net.br", "net.cn", "net.eg", "net.hk", "net.lu", "net.mx", "net.ru", "net.tr", "net.tw", "net.uk",
    "nm.cn", "no.com", "nom.br", "not.br", "ntr.br", "nx.cn", "odo.br", "oop.br", "or.at", "or.jp", "org.au",
    "org.br", "org.cn", "org.hk", "org.lu", "org.ru", "org.tr", "org.tw", "org.uk", "plc.uk", "pol.tr", "pp.ru",
    "ppg.br", "pro.br", "psc.br", "psi.br", "qh.cn", "qsl.br", "rec.br", "sc.cn", "sd.cn", "se.com", "se.net",
    "sh.cn", "slg.br", "sn.cn", "srv.br", "sx.cn", "tel.tr", "tj.cn", "tmp.br", "trd.br", "tur.br", "tv.br", "tw.cn",
    "uk.com", "uk.net", "vet.br", "wattle.id.au", "web.tr", "xj.cn", "xz.cn", "yn.cn", "zj.cn", "zlg.br", "co.nr",
    "co.nz", "com.fr", "com.ph", "com.ar", "com.id", "com.in",
};
// clang-format on

std::string portalQuery(std::string_view campaign, bool external, std::string_view source, std::string_view content) {
    const std::string site = Brand::stripSubDomain(source);
    // A game run from the local machine has no portal as its source, so it is reported under a
    // fixed word instead.
    return trackingQuery(campaign, external, site == "localhost" ? "offline_play" : site, content);
}

} // namespace

std::string trackingQuery(std::string_view campaign, bool external, std::string_view source, std::string_view content) {
    return fmt::format("?utm_medium=brandedgames_{}&utm_campaign={}&utm_source={}{}{}",
                       external ? "external" : "internal", campaign, source,
                       content.empty() ? "" : "&utm_content=", content);
}

std::string Brand::getMoreGamesLink(std::string_view campaign, bool external, std::string_view source,
                                    std::string_view content) const {
    return fmt::format("http://{}/{}", domain,
                       useGoogleAnalitics ? portalQuery(campaign, external, source, content) : "");
}

std::string Brand::getWalkthroughLink(std::string_view campaign, bool external, std::string_view source,
                                      std::string_view content) const {
    // `walkthroughPage` brings its own path, while the bare domain needs the slash before the
    // query.
    return fmt::format("http://{}{}", walkthroughPage.empty() ? domain + "/" : walkthroughPage,
                       portalQuery(campaign, external, source, content));
}

std::string Brand::getSendToFriendLink(std::string_view campaign, std::string_view gamePage, bool external,
                                       std::string_view source) const {
    // A portal without this feature gets the link to its home page, and `gamePage` plays no part.
    if (!hasSendToFriendLink) return getMoreGamesLink(campaign, external);
    return getPromotionLink(campaign, gamePage, external, source, "send_to_friend");
}

std::string Brand::getPromotionLink(std::string_view campaign, std::string_view gamePage, bool external,
                                    std::string_view source, std::string_view content) const {
    // With the default `emailLink` and a `gamePage` of "puzzle", the path is "/game/puzzle".
    return fmt::format("http://{}/{}/{}{}", domain, emailLink, gamePage,
                       useGoogleAnalitics ? portalQuery(campaign, external, source, content) : "");
}

std::string Brand::stripSubDomain(std::string_view host) {
    const std::vector<std::string> labels = split(host, '.');
    // One or two labels cannot be shortened, so "localhost" comes back whole. This also guarantees
    // that `last[2]` exists below.
    if (labels.size() <= 2) return std::string(host);
    const auto last = labels.rbegin();
    const std::string ending = last[1] + "." + last[0];
    return std::ranges::count(doubleSuffixes, ending) > 0 ? last[2] + "." + ending : ending;
}

} // namespace game
