#pragma once

#include <Tovarine/Support/Bytes.h>
#include <Tovarine/Support/PropertyList.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Tovarine {

/// The interface through which the GLIF reader fills a client's own glyph type in place of a Glyph.
/// Its eight properties mean what the fields of Glyph mean.
class FSGlyph {
public:
    virtual ~FSGlyph() = default;

    virtual double width() const = 0;
    virtual void setWidth(double width) = 0;

    virtual double height() const = 0;
    virtual void setHeight(double height) = 0;

    virtual std::vector<std::uint32_t> unicodes() const = 0;
    virtual void setUnicodes(std::vector<std::uint32_t> unicodes) = 0;

    virtual std::string note() const = 0;
    virtual void setNote(std::string note) = 0;

    virtual Bytes lib() const = 0;
    virtual void setLib(Bytes lib) = 0;

    virtual Dictionary image() const = 0;
    virtual void setImage(Dictionary image) = 0;

    virtual std::vector<Dictionary> guidelines() const = 0;
    virtual void setGuidelines(std::vector<Dictionary> guidelines) = 0;

    virtual std::vector<Dictionary> anchors() const = 0;
    virtual void setAnchors(std::vector<Dictionary> anchors) = 0;
};

} // namespace Tovarine
