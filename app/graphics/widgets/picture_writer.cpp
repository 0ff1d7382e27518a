/*
 * Writes a graph picture, picking a writer from the file's extension. Each writer opens a painter
 * on its device and passes it, with a page rectangle in pixels and the resolution, to the caller's
 * drawing function. Bitmap and PNG are drawn into an RGB32 image and saved in that Qt image
 * format; SVG goes through QSvgGenerator and PDF through QPdfWriter. Each writer returns an empty
 * string on success, or else the message for the user.
 */
#include "graphics/widgets/picture_writer.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <array>
#include <cmath>

namespace korvex::app {
namespace {

struct TFormatDescription {
    TPictureFormat Format;
    const char* Filter;
    const char* Suffix;
};

// One table feeds both the save-dialog filters and the suffixes, so filter index i in
// PictureFilters matches PictureSuffix(i).
constexpr std::array<TFormatDescription, 4> kFormats = {{
    {TPictureFormat::Bitmap, "Bitmap (*.bmp)", "bmp"},
    {TPictureFormat::Png, "PNG Picture (*.png)", "png"},
    {TPictureFormat::Svg, "SVG Drawing (*.svg)", "svg"},
    {TPictureFormat::Pdf, "PDF Document (*.pdf)", "pdf"},
}};

constexpr double kInchesPerMetre = 39.37007874015748;

QString NotWritten(const QString& fileName) {
    return QStringLiteral("The picture could not be written to ") + fileName + QLatin1Char('.');
}

QString WriteImage(const QString& fileName, const TPictureSize& size, const TPictureDrawing& draw, const char* format) {
    QImage image(size.Pixels(), QImage::Format_RGB32);
    if (image.isNull()) return QStringLiteral("There is not enough memory to complete this task.");
    // Stores the resolution in the file: 72 pixels per inch gives 72 × 39.37 ≈ 2834.6, rounded to
    // 2835 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(size.PixelsPerInch * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        // The painter lives only in this block, so it has finished with the image before the image
        // is saved.
        draw(painter, image.rect(), size.PixelsPerInch);
    }
    return image.save(fileName, format) ? QString() : NotWritten(fileName);
}

QString WriteSvg(const QString& fileName, const TPictureSize& size, const TPictureDrawing& draw) {
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(size.Pixels());
    svg.setViewBox(QRect(QPoint(0, 0), size.Pixels()));
    svg.setResolution(size.PixelsPerInch);
    QPainter painter;
    if (!painter.begin(&svg)) return NotWritten(fileName);
    draw(painter, QRect(QPoint(0, 0), size.Pixels()), size.PixelsPerInch);
    return painter.end() ? QString() : NotWritten(fileName);
}

QString WritePdf(const QString& fileName, const TPictureSize& size, const TPictureDrawing& draw) {
    QPdfWriter pdf(fileName);
    // The page is the chosen size in inches with no margins, and the resolution sets the painter's
    // units on it: 6 in at 72 gives 432 across.
    pdf.setPageSize(QPageSize(QSizeF(size.WidthInches, size.HeightInches), QPageSize::Inch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(size.PixelsPerInch);
    QPainter painter;
    if (!painter.begin(&pdf)) return NotWritten(fileName);
    draw(painter, QRect(QPoint(0, 0), size.Pixels()), size.PixelsPerInch);
    return painter.end() ? QString() : NotWritten(fileName);
}

}  // namespace

QSize TPictureSize::Pixels() const {
    // nearbyint rounds in the current rounding mode, which by default is to nearest with halves to
    // even: 6.5 in at 73 ppi is 474.5 and gives 474.
    return {static_cast<int>(std::nearbyint(PixelsPerInch * WidthInches)),
            static_cast<int>(std::nearbyint(PixelsPerInch * HeightInches))};
}

TPictureFormat PictureFormatOf(const QString& fileName) {
    // The suffix is lower-cased, so "PNG" and "png" both pick PNG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const TFormatDescription& d : kFormats)
        if (suffix == QLatin1String(d.Suffix)) return d.Format;
    return TPictureFormat::Bitmap;
}

QStringList PictureFilters() {
    QStringList filters;
    for (const TFormatDescription& d : kFormats) filters << QString::fromLatin1(d.Filter);
    return filters;
}

QString PictureSuffix(int filterIndex) {
    // Out-of-range indexes are held to the table: -1 gives bmp and 7 gives pdf.
    const int i = std::clamp(filterIndex, 0, static_cast<int>(kFormats.size()) - 1);
    return QString::fromLatin1(kFormats[static_cast<std::size_t>(i)].Suffix);
}

QString WritePicture(const QString& fileName, const TPictureSize& size, const TPictureDrawing& draw) {
    switch (PictureFormatOf(fileName)) {
    case TPictureFormat::Png: return WriteImage(fileName, size, draw, "PNG");
    case TPictureFormat::Svg: return WriteSvg(fileName, size, draw);
    case TPictureFormat::Pdf: return WritePdf(fileName, size, draw);
    case TPictureFormat::Bitmap: break;
    }
    return WriteImage(fileName, size, draw, "BMP");
}

}  // namespace korvex::app
