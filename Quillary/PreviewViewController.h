#pragma once

#include <Platform/Logger.h>
#include <Platform/Previewing.h>
#include <Shared/UFO.h>

namespace Quillary {

/// The extension's principal class.
class PreviewViewController : public Platform::PreviewingController {
public:
    /// The model of the latest successful request; null before there is one.
    virtual std::shared_ptr<UFO> currentUFO() const { return currentUFO_; }
    virtual void setCurrentUFO(std::shared_ptr<UFO> ufo) { currentUFO_ = std::move(ufo); }

    /// Puts a preview of the source in front of any earlier one. No source makes this fail: one
    /// that cannot be loaded gets an empty preview, and one without a default layer is only logged.
    void preparePreviewOfFile(const std::filesystem::path& url) override;

private:
    std::shared_ptr<UFO> currentUFO_;
    Platform::Logger logger_{"Quillary.PreviewProvider"};
};

} // namespace Quillary
