// What the port does for the files the pupil saves: a core drawing painted by
// Qt into a PNG of the drawing's size, its shapes in their colours and its
// texts in ink, a text given its room no longer than that; and the save
// dialog, through which the bytes are written.
#include "common/ui/drawingpainter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "common/ui/qtplatform.h"
#include "test_application.h"

TEST(DrawingPainter, ThePortsPngHoldsTheDrawing) {
    testapp::ensure();
    Drawing d;
    d.width = 200;
    d.height = 120;
    d.background = rgb(255, 255, 255);
    d.items.push_back(Drawing::Rect{10, 10, 40, 30, rgb(0, 90, 220), rgb(0, 0, 0), 0});
    d.items.push_back(Drawing::Disc{150, 60, 12, rgb(220, 110, 0), rgb(220, 110, 0), 1});
    d.items.push_back(Drawing::Text{100, 110, "Temperatura (°C)", 14, rgb(0, 0, 0), false,
                                    Drawing::Anchor::Centre, false});
    QtPlatform port;
    const std::string png = port.drawingAsPng(d);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const QImage image = QImage::fromData(QByteArray(png.data(), qsizetype(png.size())), "PNG");
    ASSERT_EQ(image.size(), QSize(200, 120));
    EXPECT_EQ(image.pixel(30, 25) & 0xffffffu, 0x005adcu);
    EXPECT_EQ(image.pixel(150, 60) & 0xffffffu, 0xdc6e00u);
    EXPECT_EQ(image.pixel(5, 5) & 0xffffffu, 0xffffffu);
    // The text's ink lies around its centre, on both sides.
    int inkLeft = 0, inkRight = 0;
    for (int y = 95; y < 112; ++y)
        for (int x = 40; x < 160; ++x)
            if (qGray(image.pixel(x, y)) < 128) (x < 100 ? inkLeft : inkRight) += 1;
    EXPECT_GT(inkLeft, 10);
    EXPECT_GT(inkRight, 10);
}

namespace {

/// The rows (for an upward text) holding the ink of a drawing's text.
std::pair<int, int> inkRows(const QImage& img) {
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

}  // namespace

TEST(DrawingPainter, AnUpwardTextKeepsToItsRoom) {
    testapp::ensure();
    const std::string caption = "Solubilitat (g per litre d'aigua)";
    for (float fit : {0.0f, 180.0f, 140.0f}) {
        SCOPED_TRACE(fit);
        Drawing d;
        d.width = 40;
        d.height = 400;
        d.items.push_back(Drawing::Text{20, 200, caption, 16, rgb(0, 0, 0), false,
                                        Drawing::Anchor::Centre, true, fit});
        const auto [top, bottom] = inkRows(drawingImage(d));
        ASSERT_GE(top, 0);
        const int length = bottom - top + 1;
        if (fit == 0) {
            EXPECT_GT(length, 190);  // its own size: longer than the rooms below
        } else {
            EXPECT_LE(length, fit + 1);
            EXPECT_GT(length, fit * 0.6);  // not smaller than it needs
            EXPECT_NEAR((top + bottom) / 2.0, 200, 2);
        }
    }
}

namespace {

// Answers the next save dialog: with this file name, or by cancelling it.
void answerSaveDialog(const QString& path) {
    QTimer::singleShot(50, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return answerSaveDialog(path);
        if (path.isEmpty()) return dialog->reject();
        // Typed into the name box, as the pupil would.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) return dialog->reject();
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

}  // namespace

TEST(SaveDialog, WritesTheBytesWhereThePupilSaysAndNothingWhenCancelled) {
    testapp::ensure();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPlatform port;
    const std::string bytes = "\xEF\xBB\xBFTemps (s);Sal\r\n0,0;Sulfat cúpric\r\n";

    // A name without its ending gets the suggested one.
    answerSaveDialog(dir.filePath("mesures de dilluns"));
    EXPECT_EQ(port.saveFile("mesures.csv", "text/csv", bytes), Platform::SaveResult::Saved);
    QFile saved(dir.filePath("mesures de dilluns.csv"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly))
        << QDir(dir.path()).entryList().join(",").toStdString();
    EXPECT_EQ(saved.readAll().toStdString(), bytes);

    answerSaveDialog(QString());
    EXPECT_EQ(port.saveFile("solubilitat.png", "image/png", "PNG"),
              Platform::SaveResult::Cancelled);

    // A folder that cannot be written to is a failure, said as one.
    answerSaveDialog(dir.filePath("no/hi/ha/carpeta.csv"));
    EXPECT_EQ(port.saveFile("mesures.csv", "text/csv", bytes), Platform::SaveResult::Failed);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}
