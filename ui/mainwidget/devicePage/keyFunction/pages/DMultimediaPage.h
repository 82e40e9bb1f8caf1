#pragma once
// The Multimedia page: the key sends a media or launcher key (code 7 is not offered).

#include "ui/mainwidget/devicePage/keyFunction/pages/RadioFunctionPage.h"

namespace Ui {
class DMultimediaPage;
}

class DMultimediaPage : public RadioFormPage<Ui::DMultimediaPage>
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    ~DMultimediaPage() override;

    // The page's rows: button, grid cell, when shown, the stored (type, value2, data).
    static const RadioChoiceTable &table();
};
