// Graphs saved as pictures: a bitmap (.bmp), a PNG picture, an SVG drawing
// or a PDF document, of the size in inches and the resolution the user
// chose. The graph is laid out for that resolution, so a picture shows the
// same graph as the window, only at its own scale.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace korvex::app {

enum class TPictureFormat { Bitmap, Png, Svg, Pdf };

struct TPictureSize {
    double WidthInches = 6;
    double HeightInches = 4;
    int PixelsPerInch = 72;

    // Pixels per inch times inches, rounded to the nearest whole number with
    // halves to even.
    QSize Pixels() const;
};

// The format named by the file's extension; a bitmap for any other.
TPictureFormat PictureFormatOf(const QString& fileName);

// The filters of the save dialog, one per format, and the extension of each.
QStringList PictureFilters();
QString PictureSuffix(int filterIndex);

// Draws into the page (whole picture, in pixels at the chosen resolution)
// with the resolution as its pixels per inch.
using TPictureDrawing = std::function<void(QPainter& painter, const QRect& page, int pixelsPerInch)>;

// Writes the picture; empty on success, else the message for the user.
QString WritePicture(const QString& fileName, const TPictureSize& size, const TPictureDrawing& draw);

}  // namespace korvex::app
