#pragma once
// AppConfigData: the content of the built-in JSON text "app_config". Missing keys keep these
// defaults.
#include "app/AssetTypes.h"
#include "engine/core/Json.h"

#include <string>
#include <vector>

struct AppConfigData {
    std::string gameVersion;
    std::string aosVersion;
    std::string iosVersion;
    std::string oneVersion;
    // CDN: FTP 0, HTTP 1.
    int patchMode = static_cast<int>(CDN::HTTP);
    // BundleMode: full 0, patch 1.
    int bundleMode = static_cast<int>(BundleMode::full);
    bool useBundleLoadLog = false;
    // Show the failure text itself in the crash box (development builds only).
    bool useErrorLogPopup = false;
    // Base address of the content server (a deployment setting; https in production).
    std::string contentServerUrl = "http://127.0.0.1";
    // The identifier every connect packet names this client by (an identifier, not a secret).
    std::string connectUUID;
    // Address of the shop's purchase-withdrawal document "withdrawalURL.json" (https; plain
    // http to the loopback host only), and the hosts the page it names may be on (none given:
    // the document's own host).
    std::string withdrawalDocumentUrl;
    std::vector<std::string> withdrawalPageHosts;

    CDN cdn() const { return static_cast<CDN>(patchMode); }
    BundleMode mode() const { return static_cast<BundleMode>(bundleMode); }

    JSON_FIELDS(AppConfigData, gameVersion, aosVersion, iosVersion, oneVersion, patchMode, bundleMode, useBundleLoadLog,
                useErrorLogPopup, contentServerUrl, connectUUID, withdrawalDocumentUrl, withdrawalPageHosts)
};
