// ombrix-make-icon: writes the program's icon as PNG files for the desktop's launcher.
// Usage: ombrix-make-icon DIR SIZE...   writes DIR/SIZExSIZE/apps/ombrix.png for each size.
#include "qt/pictures.h"

#include <QDir>
#include <QImage>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: ombrix-make-icon DIR SIZE...\n";
        return 2;
    }
    for (int k = 2; k < argc; ++k) {
        const int side = std::atoi(argv[k]);
        if (side <= 0) {
            std::cerr << "ombrix-make-icon: not a size: " << argv[k] << "\n";
            return 2;
        }
        const QString folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(side);
        const QString file = folder + "/ombrix.png";
        if (!QDir().mkpath(folder) || !ombrix::Draw_Program_Icon(side).save(file, "PNG")) {
            std::cerr << "ombrix-make-icon: cannot write " << file.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
