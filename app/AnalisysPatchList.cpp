/*
 * Runs the fetch as a routine: Enter starts Steps, which requests the configuration, waits for it,
 * applies it and only then requests the patch list. Request deals with failures known before
 * sending, RequestError with those known after the wait. Each early exit from Steps follows a call
 * of Fail, and Finish is reached only after both documents were read.
 */
#include "app/AnalisysPatchList.h"

#include "app/AssetDownloader.h"
#include "app/AssetManager.h"
#include "engine/core/Format.h"

void AnalisysPatchList::Enter() {
    // Without a running routine neither Fail nor Finish would be called from Steps, so the step is
    // failed here.
    if (!engine::StartRoutine(runner(), Steps()).Valid()) Fail("no scene object runs the patch step");
}

engine::HttpRequestPtr AnalisysPatchList::Request(const std::string& file) {
    const std::string url = downloader.GetURL(file);
    if (!AssetDownloader::IsSecureURL(url)) {
        Fail(engine::Format("{0} is not an address the patch may use", url));
        // Null means Fail has already been called, so Steps just returns without failing again.
        return nullptr;
    }
    engine::HttpRequestPtr request = engine::Http::Get(url);
    request->SetTimeout(kRequestTimeoutSeconds);
    request->Send();
    return request;
}

std::string AnalisysPatchList::RequestError(const engine::HttpRequest& request) {
    if (!request.IsNetworkError() && !request.IsHttpError()) return {};
    const std::string reason = request.Error().empty() ? std::string("no response") : request.Error();
    return engine::Format("{0} could not be fetched - {1}", request.Url(), reason);
}

engine::Routine AnalisysPatchList::Steps() {
    engine::HttpRequestPtr config = Request(downloader.serverConfig);
    if (!config) co_return;
    co_await engine::Await(config);
    if (std::string error = RequestError(*config); !error.empty()) {
        Fail(error);
        co_return;
    }
    std::string reason;
    if (!mgr().ReadServerConfig(config->Text(), &reason)) {
        Fail(engine::Format("{0} could not be read - {1}", downloader.serverConfig, reason));
        co_return;
    }
    co_await engine::NextFrame();

    engine::HttpRequestPtr list = Request(downloader.patchFile);
    if (!list) co_return;
    co_await engine::Await(list);
    if (std::string error = RequestError(*list); !error.empty()) {
        Fail(error);
        co_return;
    }
    try {
        mgr().ReadPatchList(list->Text());
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!reason.empty()) {
        Fail(engine::Format("{0} could not be read - {1}", downloader.patchFile, reason));
        co_return;
    }
    Finish();
}
