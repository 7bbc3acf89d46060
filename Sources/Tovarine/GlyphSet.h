#pragma once

#include <Tovarine/Errors.h>
#include <Tovarine/FSGlyph.h>
#include <Tovarine/FormatVersion.h>
#include <Tovarine/Glyph.h>
#include <Tovarine/GlyphMap.h>
#include <Tovarine/PointPen.h>
#include <Tovarine/Support/XmlReading.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace Tovarine {

/// One layer of a source: a directory of GLIF files, and the map from glyph names to those files.
///
/// The map is read when the set is made. Glyphs are not cached: every read goes to the disk, and no
/// file stays open. A glyph set is for one thread at a time.
///
/// A set refuses to write, with a FileError and without changing anything:
/// - while a contents.plist that it could not load is still there, since the glyphs listed in it
///   would be lost. Mend the file and call rebuildContents(), or remove the file.
/// - if its directory is a link that leads out of the directory that holds it. Reading follows such
///   a link; to write there, make a set on the resolved path.
class GlyphSet {
public:
    /// Reads contents.plist as GlyphSet::rebuildContents() does; as always in a constructor, an
    /// override is not called. Throws UFOError (notDirectoryPath) unless `dirURL` ends in "/".
    GlyphSet(std::filesystem::path dirURL, UFOFormatVersion ufoFormatVersion);
    GlyphSet(const GlyphSet&) = default;
    GlyphSet(GlyphSet&&) = default;
    GlyphSet& operator=(const GlyphSet&) = default;
    GlyphSet& operator=(GlyphSet&&) = default;
    virtual ~GlyphSet() = default;

    const std::filesystem::path& dirURL() const { return dirURL_; }
    UFOFormatVersion ufoFormatVersion() const { return ufoFormatVersion_; }

    // ---- Contents and files

    /// The glyph map. Changes reach the disk only through writeContents().
    virtual const GlyphMap& contents() const { return contents_; }
    virtual GlyphMap& contents() { return contents_; }

    /// Replaces contents() with what contents.plist holds. If the file is missing or unreadable, or
    /// even one entry is not a text, contents() stays as it was and nothing is reported here;
    /// unless the file is missing, the set then refuses to write.
    virtual void rebuildContents();

    /// Replaces contents.plist atomically. Throws EncodingError, or FileError if the set refuses
    /// to write or writing fails.
    virtual void writeContents() const;

    /// The bytes of the glyph's file. Throws UFOError (glyphNameNotFound) unless contents() lists
    /// the glyph with a plain file name, and FileError if the file cannot be read.
    virtual Bytes glif(const Name& glyphName) const;

    /// When the glyph's file was last modified, clamped to the range of the clock, which ends in
    /// 2262. Fails as glif() does.
    virtual std::chrono::system_clock::time_point glifModificationTime(const Name& glyphName) const;

    /// Always empty, whatever contents() holds.
    virtual std::map<Name, Name> reverseContents() const { return {}; }

    /// Does nothing: the file and its entry in contents() both stay.
    virtual void deleteGlyph(const Name& /*glyphName*/) {}

    /// These do nothing: layerinfo.plist is neither read nor written.
    virtual void readLayerInfo() {}
    virtual void writeLayerInfo() {}

    // ---- Reading glyphs

    /// Parses a GLIF file, draws its outline into `pointPen`, and assigns the `width`, `lib`,
    /// `unicodes`, `guidelines` and `anchors` of `glyph`. The advance height, the note, the image,
    /// the outline's identifiers and every contour of exactly one child node are skipped.
    ///
    /// The reader is lenient: it checks neither the root's name nor the format version, ignores
    /// unknown elements and gives missing or unreadable numbers their defaults; an unreadable width
    /// is absent. A root without child nodes assigns nothing.
    ///
    /// Throws XmlError, GlifError, or whatever the pen throws. The pen then keeps the calls that it
    /// had received, and `glyph` keeps `width` and `lib` if they came before the failure.
    virtual void readGlyph(Bytes glifData, Glyph& glyph, PointPen& pointPen) const;

    /// The same for the file of the named glyph; also fails as glif() does.
    virtual void readGlyph(const Name& glyphName, Glyph& glyph, PointPen& pointPen) const;

    /// The same into a client's own type: sets the properties that were read, and none on failure.
    virtual void readGlyph(const Name& glyphName, FSGlyph& glyph, PointPen& pointPen) const;

    /// The same for the outline alone.
    virtual void readGlyph(const Name& glyphName, PointPen& pointPen) const;

    /// The steps by which readGlyph() draws an "outline" element, one "contour", the points of a
    /// contour, and one "component". Each passes a failure of the pen on at once.
    virtual void buildOutline(XmlNode outline, PointPen& pointPen) const;
    virtual void buildOutlineContour(XmlNode contour, PointPen& pointPen) const;
    virtual void buildOutlinePoints(XmlNode contour, PointPen& pointPen) const;
    virtual void buildOutlineComponent(XmlNode component, PointPen& pointPen) const;

    // ---- Writing glyphs

    /// Replaces the glyph's file, atomically, with its advance (if `glyph` is given) and the
    /// outline that `drawPointsFunc`, called once, draws into a GLIFPointPen. A contour left open
    /// is not written. A new glyph is added to contents(), with a file name that no other entry
    /// has; call writeContents() when done. Write to a directory through one glyph set at a time:
    /// each knows only its own contents().
    ///
    /// WARNING: nothing else is written, and numbers keep six significant digits. Reading a glyph
    /// and writing it back drops its code points, anchors, guidelines, note, image and lib.
    ///
    /// Throws, leaving the file and contents() as they were: UFOError (advanceValueMissing) if both
    /// the width and the height of `glyph` are absent or zero; whatever `drawPointsFunc` throws;
    /// EncodingError for text that XML cannot hold; UFOError (glyphNameNotFound) if the glyph's
    /// listed file name is not plain; FileError if the set refuses to write, or if another entry
    /// lists the same file. Throws FileError if writing fails; a new entry then stays in
    /// contents().
    virtual void writeGlyph(const Name& glyphName, const std::optional<Glyph>& glyph,
                            const std::function<void(PointPen&)>& drawPointsFunc);

    // ---- Quick scans
    //
    // Cheaper than reading the glyphs, and more forgiving: an element counts at any depth, and a
    // malformed file gives what came before its first error. Each scans the named glyphs, or all,
    // gives every one of them an entry, and fails only as glif() does.

    /// Each glyph's code points in file order, without repeats. They need not be scalar values.
    virtual std::map<Name, std::vector<std::int64_t>>
    unicodes(const std::optional<std::vector<Name>>& glyphNames = std::nullopt) const;

    /// The base of each of each glyph's components, in file order.
    virtual std::map<Name, std::vector<Name>>
    componentReferences(const std::optional<std::vector<Name>>& glyphNames = std::nullopt) const;

private:
    /// The path of the glyph's file, which lies directly in the directory.
    std::string glifPath(const Name& glyphName) const;

    /// Throws FileError if the set refuses to write.
    void requireWritable() const;

    std::filesystem::path dirURL_;
    UFOFormatVersion ufoFormatVersion_;
    GlyphMap contents_;

    /// Why contents.plist could not be loaded. Forgotten once the set has loaded or written one.
    mutable std::optional<std::string> loadFailure_;
};

} // namespace Tovarine
