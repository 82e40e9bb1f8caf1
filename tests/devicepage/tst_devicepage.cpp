#include "ZeblinTestMain.h"
class Placeholder : public QObject { Q_OBJECT };
ZEBLIN_TEST_MAIN(Placeholder)
#include "tst_devicepage.moc"
