// SPDX-License-Identifier: GPL-3.0-or-later
// Loads picture files the way the game does (Qt's image plugins) and prints,
// for each file, how many images Qt finds and the size of each one.
// Exit status 1 when a file cannot be read or holds no image.
//
// Build: tools/qtcheck/build.sh   Run: qt_image_check FILE...
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(path);
        const int count = reader.imageCount();
        out << path << " format=" << QImageReader::imageFormat(path) << " count=" << count << " sizes=";
        int read = 0;
        const int n = count > 0 ? count : 1;
        for (int k = 0; k < n; ++k) {
            if (k > 0 && !reader.jumpToImage(k))
                break;
            QImage img = reader.read();
            if (img.isNull()) {
                out << "[" << k << ":ERROR " << reader.errorString() << "]";
                continue;
            }
            out << (read ? "," : "") << img.width() << "x" << img.height() << (img.hasAlphaChannel() ? "a" : "");
            ++read;
        }
        out << "\n";
        if (read == 0 || (count > 0 && read != count))
            ++failures;
    }
    out.flush();
    return failures ? 1 : 0;
}
