#include "app/names/FileNameFit.h"

#include <QFile>

namespace FileNameFit {

QString cut(const QString &name, int suffixBytes)
{
    const int room = 255 - suffixBytes;
    QString fitted = name;
    while (QFile::encodeName(fitted).size() > room) {
        int end = fitted.size() - 1;
        if (end > 0 && fitted.at(end).isLowSurrogate())
            --end;
        fitted.truncate(end);
    }
    return fitted;
}

} // namespace FileNameFit
