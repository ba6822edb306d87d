/*
 * Lays out styled spans once, then measures, paints and hit-tests the result. TextBlock::make
 * shortens the text, builds a key from spans, style and wrap width, and gets the block from
 * theRecentTexts or lays it out directly. The layout works in units enlarged by kOversampling, and
 * sizes and positions are converted where they enter or leave. Text with an outline or several
 * colours is painted from glyph paths collected by the constructor, other text by the layout
 * itself.
 */
#include "engine/graphics/TextBlock.h"

#include "engine/graphics/RecentTexts.h"
#include "engine/qt/Convert.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <type_traits>

namespace veruvu {

namespace {

/// Text is laid out at a multiple of its size and scaled down, which allows fractional font sizes.
constexpr double kOversampling = 2;
constexpr double kLineSpacing = 1.35;
/// How far the middle of a Chinese character lies above the baseline, in font sizes.
constexpr double kMiddleAboveBaseline = 0.38;

QFont fontFor(const TextStyle& style, const TextSpan& span) {
    QFont font(style.serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC");
    const double size = std::clamp(span.fontSize.value_or(style.fontSize), 0.0, TextBlock::kLargestFontSize);
    // Pixel sizes are whole numbers, so oversampling gives steps of a half: 13.3 becomes 27, shown
    // as 13.5. The lower bound is there because Qt refuses a size of zero.
    font.setPixelSize(std::max(qRound(size * kOversampling), 1));
    font.setBold(style.bold || span.bold);
    font.setUnderline(style.underline || !span.link.empty());
    // Hinting would fit the glyphs to the pixel grid of the enlarged text, not to the one they are
    // shown on.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

class LaidOutText final : public TextBlock {
public:
    LaidOutText(std::vector<TextSpan> spans, TextStyle style, double wrapWidth)
        : _spans(std::move(spans)), _style(std::move(style)) {
        QString text;
        QList<QTextLayout::FormatRange> formats;
        for (const auto& span : _spans) {
            QTextCharFormat format;
            format.setFont(fontFor(_style, span));
            if (span.color)
                format.setForeground(toQt(*span.color));
            // A layout holds a single paragraph and breaks at the line separator, not at a
            // newline. The swap is one character for one, so lengths stay the same.
            const QString piece = toQt(span.text).replace('\n', QChar::LineSeparator);
            // One range for each span, in the same order and without gaps, even for an empty span;
            // linkAt relies on this. Positions count UTF-16 units, not bytes.
            formats.push_back({static_cast<int>(text.size()), static_cast<int>(piece.size()), format});
            text += piece;
        }
        QTextOption option;
        option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        _layout.setText(text);
        _layout.setFont(fontFor(_style, {}));
        _layout.setFormats(formats);
        _layout.setTextOption(option);
        _layout.setCacheEnabled(true);
        // The order matters: alignment needs the width of the widest line, and the shapes take
        // over the final positions of the lines.
        breakLines(wrapWidth);
        alignLines();
        if (_style.outlineWidth > 0 || _style.color.size() > 1)
            for (int index = 0; index < _layout.lineCount(); ++index)
                _shapes.push_back(shapeOf(_layout.lineAt(index)));
    }

    Size naturalSize() const override { return _size; }
    // The outline reaches its own width beyond the glyphs, and an eighth of the font size is
    // added: font 16 with outline 2 gives 4.
    double overhang() const override { return _style.outlineWidth + _style.fontSize / 8; }

    void paint(QPainter& painter, Size size) const override {
        // Undoes the oversampling and stretches the text to the size asked for: a width of 100
        // painted at 150 is scaled by 0.75.
        painter.scale(size.width / _size.width / kOversampling, size.height / _size.height / kOversampling);
        for (const QPainterPath& shape : _shapes)
            paintShape(painter, shape);
        if (!_shapes.empty())
            return;
        // The style needs at least one colour here. The pen serves spans without a colour of their
        // own.
        painter.setPen(toQt(_style.color.front()));
        for (int index = 0; index < _layout.lineCount(); ++index)
            _layout.lineAt(index).draw(&painter, {});
    }

    /// An outlined or shaded text is painted from its glyphs' outlines, made once; the layout, which keeps
    /// what it works out as it draws, is not read then.
    bool paintsOnAnyThread() const override { return !_shapes.empty(); }

    // The offset counts bytes of UTF-8 in the first span and must fall between characters; only
    // the first line is looked at. After a two-byte é, offset 2 is position 1. An offset past the
    // end makes substr throw.
    double xOfOffset(std::size_t offset) const override {
        const auto position = toQt(std::string_view(_spans.front().text).substr(0, offset)).size();
        return _layout.lineAt(0).cursorToX(static_cast<int>(position)) / kOversampling;
    }

    std::string linkAt(Vec2 point) const override {
        // Stage points count up from the bottom, the layout down from the top.
        const QPointF at = QPointF(point.x, _size.height - point.y) * kOversampling;
        for (int index = 0; index < _layout.lineCount(); ++index) {
            const QTextLine line = _layout.lineAt(index);
            if (!line.naturalTextRect().contains(at))
                continue;
            const int position = line.xToCursor(at.x(), QTextLine::CursorOnCharacter);
            const auto formats = _layout.formats();
            // The ranges follow one another, so the first that ends after the position holds it.
            // With spans of 3 and 5 characters, position 4 fails against 3 and matches against 8.
            // An empty span never matches.
            for (qsizetype span = 0; span < formats.size(); ++span)
                if (position < formats[span].start + formats[span].length)
                    return _spans[span].link;
        }
        return {};
    }

private:
    // Looks at the ranges that overlap the line. A line without characters overlaps none and falls
    // back to the style's size.
    double largestFontIn(const QTextLine& line) const {
        double largest = 0;
        for (const auto& range : _layout.formats())
            if (range.start < line.textStart() + line.textLength() &&
                range.start + range.length > line.textStart())
                largest = std::max(largest, range.format.font().pixelSize() / kOversampling);
        return largest > 0 ? largest : _style.fontSize;
    }

    void breakLines(double wrapWidth) {
        _layout.beginLayout();
        for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
            // The width comes first, since it decides which characters the line takes, and
            // largestFontIn asks for those.
            line.setLineWidth(wrapWidth * kOversampling);
            const double fontSize = largestFontIn(line);
            const double height = _style.lineHeight > 0 ? std::max(_style.lineHeight, fontSize)
                                                        : std::round(fontSize * kLineSpacing);
            // Here _size.height is still the top of this line. Font size 20 without a set line
            // height gives a height of 27 and a baseline at 13.5 + 7.6 = 21.1, so a character's
            // middle lies at 13.5, halfway down.
            const double baseline = _size.height + height / 2 + fontSize * kMiddleAboveBaseline;
            // Qt places a line by its top, so the ascent is taken off the baseline.
            line.setPosition({0, baseline * kOversampling - line.ascent()});
            _size = {std::max(_size.width, std::ceil(line.naturalTextWidth() / kOversampling)),
                     _size.height + height};
        }
        _layout.endLayout();
    }

    // Lines are aligned within the widest line, not the wrap width: a centred line of 40 in a
    // block of 100 starts at 30.
    void alignLines() {
        const double share = _style.align == Align::Start ? 0 : _style.align == Align::End ? 1 : 0.5;
        for (int index = 0; index < _layout.lineCount(); ++index) {
            QTextLine line = _layout.lineAt(index);
            line.setPosition({(_size.width * kOversampling - line.naturalTextWidth()) * share, line.y()});
        }
    }

    static QPainterPath shapeOf(const QTextLine& line) {
        QPainterPath path;
        // Contours of glyphs can overlap, and the default odd-even rule would leave holes there.
        path.setFillRule(Qt::WindingFill);
        for (const auto& run : line.glyphRuns())
            for (qsizetype glyph = 0; glyph < run.glyphIndexes().size(); ++glyph)
                path.addPath(
                    run.rawFont().pathForGlyph(run.glyphIndexes()[glyph]).translated(run.positions()[glyph]));
        return path;
    }

    void paintShape(QPainter& painter, const QPainterPath& shape) const {
        // A path keeps what painting works out from it in the data its copies share: each paint, on whatever
        // thread, works on its own.
        QPainterPath path;
        // Adding to a fresh path copies the elements, where assigning would share them. The fill
        // rule does not come along, so it is set again.
        path.setFillRule(Qt::WindingFill);
        path.addPath(shape);
        // The pen is twice as wide as the outline because its inner half is covered by the fill
        // painted afterwards.
        if (_style.outlineWidth > 0)
            painter.strokePath(path, QPen(toQt(_style.outline), 2 * _style.outlineWidth * kOversampling,
                                          Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Each line has its own path, so the colours run their whole course from top to bottom in
        // each line.
        const QRectF ink = path.boundingRect();
        painter.fillPath(path, brushOf(_style.color, QLinearGradient(ink.topLeft(), ink.bottomLeft())));
    }

    std::vector<TextSpan> _spans;
    TextStyle _style;
    QTextLayout _layout;
    Size _size;
    /// The outlines of the glyphs of each line, for a text painted as shapes.
    std::vector<QPainterPath> _shapes;
};

/// What makes two texts the same, as bytes.
class TextKey {
public:
    TextKey(const std::vector<TextSpan>& spans, const TextStyle& style, double wrapWidth) {
        for (const auto& span : spans) {
            addText(span.text);
            // Fields are added one by one, since padding inside a whole struct could differ
            // between equal texts. The flags tell an unset size from a size of 0.
            add(span.color.value_or(kTransparent), span.color.has_value(), span.fontSize.value_or(0),
                span.fontSize.has_value(), span.bold);
            addText(span.link);
        }
        for (const Color colour : style.color)
            add(colour);
        add(style.fontSize, style.bold, style.serif, style.outline, style.outlineWidth, style.underline,
            style.lineHeight, style.align, wrapWidth);
    }

    std::string bytes;

private:
    /// The characters themselves, after their count: the bytes of a string object are its address in
    /// memory.
    void addText(std::string_view text) {
        // The count keeps the pieces "ab", "c" apart from "a", "bc".
        add(text.size());
        bytes.append(text);
    }
    template <typename... Values>
    requires(std::is_trivially_copyable_v<Values>&&...) void add(const Values&... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }
};

/// Keeps the first characters that a screen can show; a text from outside may be far longer.
void cutToShown(std::vector<TextSpan>& spans) {
    std::size_t characters = 0;
    for (auto span = spans.begin(); span != spans.end(); ++span) {
        // Characters are counted across the spans, and continuation bytes are passed over
        // uncounted. With a limit of 3, "aéxy" reaches its fourth character at byte 4 and becomes
        // "aéx…", while a text of exactly 3 stays whole.
        for (std::size_t at = 0; at < span->text.size(); ++at) {
            // Each character starts with a byte that does not continue one.
            if ((static_cast<unsigned char>(span->text[at]) & 0xc0) == 0x80 ||
                ++characters <= TextBlock::kMostCharacters)
                continue;
            span->text.resize(at);
            span->text += "…";
            spans.erase(std::next(span), spans.end());
            return;
        }
    }
}

} // namespace

TextBlockPtr TextBlock::make(std::vector<TextSpan> spans, const TextStyle& style, double wrapWidth) {
    cutToShown(spans);
    // The key is made after the cut, so texts that differ only beyond it share a block, and before
    // layOut, which moves the spans away and can therefore run only once.
    std::string key = TextKey(spans, style, wrapWidth).bytes;
    const auto layOut = [&]() -> TextBlockPtr {
        return std::make_shared<LaidOutText>(std::move(spans), style, wrapWidth);
    };
    return theRecentTexts ? theRecentTexts->get(std::move(key), layOut) : layOut();
}

TextBlockPtr TextBlock::make(std::string text, const TextStyle& style, double wrapWidth) {
    return make(std::vector<TextSpan>{{std::move(text)}}, style, wrapWidth);
}

} // namespace veruvu
