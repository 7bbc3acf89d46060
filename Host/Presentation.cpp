#include <Host/Presentation.h>
#include <Platform/Previewing.h>

#include <QBuffer>
#include <QImage>
#include <QShortcut>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace Host {

void showWindow(QWidget& view, QSize size, const std::filesystem::path& source) {
    const std::string name =
        Platform::lastPathComponent(std::filesystem::absolute(source).lexically_normal());
    // To Qt, "[*]" in a title is a placeholder unless it is doubled.
    view.setWindowTitle(QString::fromStdString(name).replace("[*]", "[*][*]"));
    new QShortcut(Qt::Key_Escape, &view, [&view] { view.close(); });
    view.resize(size);
    view.show();
}

void writeSnapshot(QWidget& view, QSize size, const std::filesystem::path& file) {
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    view.show();
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull()) {
        view.render(&image);
    }

    // Encoded in memory, because the encoder prints a line of its own when a write fails.
    QBuffer png;
    if (!image.save(&png, "png")) {
        throw std::runtime_error("not enough memory for a snapshot of that size");
    }

    // Not a QFile, which alters a name that is not UTF-8 and takes ":a.png" for a resource.
    std::ofstream output(file, std::ios::binary);
    output.write(png.data().constData(), png.data().size());
    output.close();
    if (!output) {
        const std::error_code cause(errno, std::generic_category());
        throw std::system_error(cause, "cannot write " + file.string());
    }
}

} // namespace Host
