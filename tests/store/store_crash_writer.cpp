// Rewrites one profile file as fast as it can until it is killed: every round stores a key
// record of a different length and renames the profile, so each write changes the size.

#include "ZeblinSdkXml.h"

#include <QByteArray>

#include <chrono>
#include <csignal>
#include <cstdio>

#include <sys/prctl.h>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    // Never outlive the test, even when the test itself is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const char *path = argv[1];
    if (!CZeblinXML_CreateXMLFile(path))
        return 3;
    CZeblinXML_CreateProFileXmlParentNode(path, "1", "gen", 0);
    std::printf("ready\n");
    std::fflush(stdout);
    for (unsigned round = 1; std::chrono::steady_clock::now() < deadline; ++round) {
        const QByteArray code = QByteArray::number(4 + round % 100);
        const QByteArray data(int((round * 37) % 5000), 'x');
        if (!CZeblinXML_AddProFileMacroWithKeyInfoItem(path, "1", code.constData(), "K", "6", "1", "1", data.constData()))
            return 4;
        if (!CZeblinXML_ModifyProfileNodeInfo(path, "1", QByteArray("gen").append(QByteArray::number(round)).constData()))
            return 5;
    }
    return 0;
}
