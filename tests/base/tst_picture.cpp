// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures read their file when drawn, at the size drawn: a big background
// costs only the image on screen, a hidden picture holds no image, and a
// larger drawing (a 200 % screen, a bigger window) reads the file again at
// that size, up to every pixel the file has.
#include "base/widgets.h"
#include "support/testruntime.h"

#include <QImageReader>
#include <QPainter>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

QString asset(const QString& relative)
{
    return assetsDir() + QLatin1Char('/') + relative;
}

// An image as seen on a white ground.
QImage onWhite(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter(&out).drawImage(0, 0, image);
    return out;
}

// How far two images of one size lie apart, as seen on a white ground: the
// mean difference per colour channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = onWhite(a);
    const QImage y = onWhite(b);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// The most opaque pixel within `band` pixels of an image's edge.
int alphaNearTheEdge(const QImage& image, int band)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const bool near = x < band || y < band || x >= argb.width() - band || y >= argb.height() - band;
            if (near)
                most = std::max(most, qAlpha(argb.pixel(x, y)));
        }
    return most;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodesAtTheSizeDrawn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("background on the play area") << "Beeld/magie1.jpg" << QSize(801, 561) << QSize(801, 561);
        QTest::newRow("background at 200 %: all the file has")
            << "Beeld/magie1.jpg" << QSize(1602, 1122) << QSize(1600, 1120);
        QTest::newRow("dragon") << "Beeld/draak.gif" << QSize(433, 409) << QSize(433, 409);
        QTest::newRow("figure") << "Beeld/beeld7.ico" << QSize(41, 41) << QSize(41, 41);
        QTest::newRow("figure at 200 %") << "Beeld/beeld7.ico" << QSize(82, 82) << QSize(82, 82);
        QTest::newRow("figure larger than stored") << "Beeld/beeld7.ico" << QSize(300, 300) << QSize(128, 128);
        QTest::newRow("menu picture") << "ui/menu-help.png" << QSize(42, 42) << QSize(42, 42);
    }
    void decodesAtTheSizeDrawn()
    {
        QFETCH(QString, file);
        QFETCH(QSize, drawn);
        QFETCH(QSize, decoded);
        const auto data = PictureData::fromFile(asset(file));
        QVERIFY(!data->isNull());
        const QImage image = data->decode(drawn);
        QCOMPARE(image.size(), decoded);
        // An opaque picture is held in three bytes a pixel, one with
        // transparency keeps it.
        if (QImage(asset(file)).hasAlphaChannel())
            QVERIFY(image.hasAlphaChannel());
        else
            QCOMPARE(image.depth(), 24);
        // The file's picture, not just an image of the right size.
        const QImage whole = QImage(asset(file)).scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(meanDifference(image, whole) < 8, qPrintable(QString::number(meanDifference(image, whole))));
    }

    void unreadableFileGivesNoPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << "magie9.jpg" << QByteArray();
        QTest::newRow("text named as an icon") << "beeld3.ico" << QByteArray("not an icon");
        QTest::newRow("empty") << "draak.gif" << QByteArray("");
        QTest::newRow("JPEG cut off in its header") << "magie2.jpg" << [] {
            QFile f(asset(QStringLiteral("Beeld/magie2.jpg")));
            return f.open(QIODevice::ReadOnly) ? f.read(300) : QByteArray();
        }();
    }
    void unreadableFileGivesNoPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        ProgramFolder folder({"Beeld"});
        if (!bytes.isNull())
            QVERIFY(folder.write(QStringLiteral("Beeld/") + name, bytes));
        Picture p;
        p.load(folder.file(QStringLiteral("Beeld/") + name));
        QVERIFY(!p.hasPicture());
        p.resize(50, 50);
        p.show();
        p.repaint(); // draws nothing, and does not fail
        QVERIFY(p.decodedSize().isEmpty());
    }

    // Nothing is read before the picture is drawn; hidden, it lets go of
    // the image, and a new size is read anew.
    void holdsItsImageOnlyWhileShown()
    {
        QWidget window;
        window.resize(300, 300);
        auto* p = new Picture(&window);
        p->setGeometry(10, 10, 80, 56);
        p->load(asset(QStringLiteral("Beeld/magie3.jpg")));
        QVERIFY(p->hasPicture());
        QVERIFY(p->decodedSize().isEmpty());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        p->repaint();
        const qreal dpr = p->devicePixelRatioF();
        QCOMPARE(p->decodedSize(), (QSizeF(80, 56) * dpr).toSize());

        p->resize(160, 112);
        p->repaint();
        QCOMPARE(p->decodedSize(), (QSizeF(160, 112) * dpr).toSize());

        p->hide();
        QVERIFY(p->decodedSize().isEmpty());
        QVERIFY(p->hasPicture());
        p->show();
        p->repaint();
        QCOMPARE(p->decodedSize(), (QSizeF(160, 112) * dpr).toSize());

        // A whole window hidden (the main screen behind the about screen).
        window.hide();
        QVERIFY(p->decodedSize().isEmpty());
    }

    // Two pictures showing one picture (an answer slot and its grid cell)
    // each draw it at their own size.
    void sharedPictureDrawsAtEachSize()
    {
        QWidget window;
        window.resize(300, 300);
        auto* small = new Picture(&window);
        small->setGeometry(0, 0, 41, 41);
        small->load(asset(QStringLiteral("Beeld/beeld12.ico")));
        auto* large = new Picture(&window);
        large->setGeometry(50, 50, 100, 100);
        large->setPicture(small->picture());
        QCOMPARE(large->picture(), small->picture());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        const qreal dpr = window.devicePixelRatioF();
        QCOMPARE(small->decodedSize(), (QSizeF(41, 41) * dpr).toSize());
        QCOMPARE(large->decodedSize(), (QSizeF(100, 100) * dpr).toSize());
    }

    // A picture made from an image in memory is drawn from that image.
    void imageInMemory()
    {
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        const auto data = PictureData::fromImage(red);
        QVERIFY(!data->isNull());
        QCOMPARE(data->decode(QSize(40, 20)), red);
        QVERIFY(PictureData::fromImage(QImage())->isNull());
    }

    // No figure touches its picture's edge: the edge lies against the frame
    // of its cell, and a figure that reaches it looks cut. The largest
    // image keeps a clear band of 4 pixels in 128; the smaller ones, shrunk
    // from it, leave at most a faint haze in their outermost pixels.
    void figuresKeepOffTheirEdge()
    {
        for (int n = 0; n < 25; ++n) {
            const QString path = assetsDir() + QStringLiteral("/Beeld/beeld%1.ico").arg(n);
            QImageReader reader(path);
            QVERIFY2(reader.imageCount() > 0, qPrintable(path));
            for (int i = 0; i < reader.imageCount(); ++i) {
                QVERIFY(reader.jumpToImage(i));
                const QImage image = reader.read();
                QVERIFY2(!image.isNull(), qPrintable(path));
                const int size = image.width();
                const int band = size >= 128 ? 4 : 1;
                const int allowed = size >= 64 ? 0 : 32;
                QVERIFY2(alphaNearTheEdge(image, band) <= allowed,
                         qPrintable(QStringLiteral("beeld%1.ico at %2 px reaches its edge").arg(n).arg(size)));
            }
        }
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
