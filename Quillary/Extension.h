#pragma once

#include <Platform/Previewing.h>

#include <QObject>

namespace Quillary {

/// The entry point of the loadable library.
class Extension : public QObject, public Platform::PreviewExtension {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLATFORM_PREVIEW_EXTENSION_IID)
    Q_INTERFACES(Platform::PreviewExtension)

public:
    std::shared_ptr<Platform::PreviewingController> makePrincipalController() override;
};

} // namespace Quillary
