#include "ZeblinTestMain.h"
#include "zeblinSdk.h"

#include <cstring>

class TestSdkCore : public QObject
{
    Q_OBJECT
private slots:
    void versionTextFitsAndInitsSucceed()
    {
        char buf[1024];
        std::memset(buf, 0, sizeof buf);
        CZeblinSDK_VersionStr(buf);
        QVERIFY(std::strlen(buf) > 0);
        QVERIFY(std::strlen(buf) < sizeof buf);
        QCOMPARE(CZeblinXML_Init(), 0);
        QCOMPARE(CZeblinHid_Init(), 0);
        QCOMPARE(CZeblinLight_Init(), 0);
    }
};

ZEBLIN_TEST_MAIN_CORE(TestSdkCore)
#include "tst_sdkcore.moc"
