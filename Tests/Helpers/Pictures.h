#pragma once

#include <QDebug>
#include <QImage>

#include <ostream>

/// The smallest rectangle around the pixels of `area` (by default, all) that are nearer to black
/// than to white.
inline QRect inkBounds(const QImage& image, QRect area = {}) {
    area = area.isNull() ? image.rect() : area;
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

/// Lets a failed test print Qt's geometry.
template <typename T>
    requires std::same_as<T, QRect> || std::same_as<T, QRectF> || std::same_as<T, QPointF> ||
             std::same_as<T, QSize>
std::ostream& operator<<(std::ostream& stream, const T& value) {
    return stream << QDebug::toString(value).toStdString();
}
