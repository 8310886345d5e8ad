/*
 * Builds review and tweet links as strings, passing the variable parts through Url::Escape so that
 * a character such as & in a text cannot start a new query parameter.
 */
#include "social/platform/social_links.h"

#include <fmt/format.h>

#include "config/build_info.h"
#include "engine/platform/url.h"

namespace tarnwick {

std::string RateMyApp::AppleStoreId() {
    return BuildInfo::AppleStoreID();
}

std::string RateMyApp::StoreLink() {
    const std::string bundle = BuildInfo::BundleBuildIdentifier();
    // This check precedes the switch, so an iOS build without a bundle identifier gets no link
    // either, although its link uses the store id instead.
    if (bundle.empty()) {
        return "";
    }
    switch (BuildInfo::AppStoreId()) {
        case StoreId::GooglePlay: return "market://details?id=" + Url::Escape(bundle);
        case StoreId::Wendrix: return "https://www.wendrix.example/gp/mas/dl/android?p=" + Url::Escape(bundle);
        case StoreId::iOS:
            return fmt::format(
                "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id={}"
                "&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software",
                Url::Escape(AppleStoreId()));
        case StoreId::None:
        case StoreId::Samsung:
        case StoreId::Steam: break;
    }
    return "";
}

std::string Twitter::Tweet(const std::string& text, const std::string& linkUrl, const std::string& related,
                           const std::string& language) {
    std::string link = fmt::format("{}?text={}&lang={}", kAddress, Url::Escape(text), Url::Escape(language));
    // The text and lang parameters are present even when empty, while url and related are left out
    // entirely when empty.
    if (!linkUrl.empty()) {
        link += "&url=" + Url::Escape(linkUrl);
    }
    if (!related.empty()) {
        link += "&related=" + Url::Escape(related);
    }
    return link;
}

}  // namespace tarnwick
