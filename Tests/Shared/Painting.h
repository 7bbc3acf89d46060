/*
 * Paints onto an image in memory and builds straight-edged paths for the drawing tests.
 */
#pragma once

#include <Helpers/Pictures.h>
#include <Shared/Canvas.h>

/// What `draw` paints in black on a white canvas.
inline QImage paint(QSize size, const std::function<void(Quillary::Canvas&)>& draw,
                    int pixelRatio = 1) {
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    {
        // The canvas ends with this block, before the image is returned.
        Quillary::Canvas canvas(image, size, Qt::black);
        draw(canvas);
    }
    return image;
}

// The path is left open: no line leads back to the first corner.
inline Tovarine::Path polygon(const std::vector<Tovarine::Position>& corners) {
    Tovarine::Path path;
    for (const Tovarine::Position& corner : corners) {
        path.empty() ? path.moveTo(corner) : path.lineTo(corner);
    }
    return path;
}

inline Tovarine::Path box(double left, double bottom, double right, double top) {
    // Counterclockwise with y upwards; swapping left and right reverses the winding.
    return polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}
