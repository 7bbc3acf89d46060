/*
 * Turns outlines into short strings that a test can compare with one literal. One function walks a
 * finished path; the pen instead appends to a stream on each call it receives, so its string keeps
 * the order of the calls, with brackets where contours and components begin and end.
 */
#pragma once

#include <Tovarine/PointPen.h>
#include <Tovarine/Support/Path.h>

#include <sstream>

/// A path as text: "M 0,0 L 10,0 Q 10,10 0,10".
inline std::string describe(const Tovarine::Path& path) {
    std::ostringstream text;
    path.forEachElement([&](Tovarine::Path::Verb verb, auto points) {
        // The verb's number picks its letter, so the letters must stay in the enumeration's order:
        // 2 gives Q. Only the first element gets no space before it.
        text << (text.view().empty() ? "" : " ") << "MLQC"[static_cast<int>(verb)];
        for (const Tovarine::Position& point : points) {
            text << ' ' << point.x << ',' << point.y;
        }
    });
    return text.str();
}

/// Writes down every call: "[(0,0 line smooth name=a)(1,2 offcurve)]{base 1 0 0 1 0 0}".
class RecordingPen : public Tovarine::PointPen {
public:
    using OptionalText = Tovarine::OptionalText;

    // Holds everything since construction, as nothing clears the stream: two glyphs drawn with one
    // pen run together.
    std::string calls() const { return calls_.str(); }

    void beginPath(OptionalText identifier) override {
        calls_ << '[';
        record(" id=", identifier);
    }

    void endPath() override { calls_ << ']'; }

    void addPoint(Tovarine::Position pt, Tovarine::SegmentType segmentType, bool smooth,
                  OptionalText name, OptionalText identifier) override {
        calls_ << '(' << pt.x << ',' << pt.y << ' ' << description(segmentType)
               << (smooth ? " smooth" : "");
        record(" name=", name);
        record(" id=", identifier);
        calls_ << ')';
    }

    void addComponent(const Tovarine::Name& baseGlyphName, const Tovarine::AffineTransform& t,
                      OptionalText identifier) override {
        calls_ << '{' << baseGlyphName;
        for (const double coefficient : {t.a, t.b, t.c, t.d, t.tx, t.ty}) {
            calls_ << ' ' << (coefficient == 0 ? 0 : coefficient); // -0 too is the default, 0.
        }
        record(" id=", identifier);
        calls_ << '}';
    }

private:
    // Without a text even the label is left out.
    void record(const char* label, OptionalText text) {
        if (text) {
            calls_ << label << *text;
        }
    }

    std::ostringstream calls_;
};
