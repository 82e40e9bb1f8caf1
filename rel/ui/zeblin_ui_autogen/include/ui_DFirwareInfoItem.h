/********************************************************************************
** Form generated from reading UI file 'DFirwareInfoItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DFIRWAREINFOITEM_H
#define UI_DFIRWAREINFOITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DFirwareInfoItem
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame;
    QVBoxLayout *verticalLayout_2;
    QLabel *label_HidInfo;
    QLabel *label_DataTimeInfo;

    void setupUi(QWidget *DFirwareInfoItem)
    {
        if (DFirwareInfoItem->objectName().isEmpty())
            DFirwareInfoItem->setObjectName(QString::fromUtf8("DFirwareInfoItem"));
        DFirwareInfoItem->resize(400, 54);
        verticalLayout = new QVBoxLayout(DFirwareInfoItem);
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 5, 0, 0);
        frame = new QFrame(DFirwareInfoItem);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        verticalLayout_2 = new QVBoxLayout(frame);
        verticalLayout_2->setSpacing(3);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(-1, 0, -1, 3);
        label_HidInfo = new QLabel(frame);
        label_HidInfo->setObjectName(QString::fromUtf8("label_HidInfo"));

        verticalLayout_2->addWidget(label_HidInfo);

        label_DataTimeInfo = new QLabel(frame);
        label_DataTimeInfo->setObjectName(QString::fromUtf8("label_DataTimeInfo"));

        verticalLayout_2->addWidget(label_DataTimeInfo);


        verticalLayout->addWidget(frame);


        retranslateUi(DFirwareInfoItem);

        QMetaObject::connectSlotsByName(DFirwareInfoItem);
    } // setupUi

    void retranslateUi(QWidget *DFirwareInfoItem)
    {
        DFirwareInfoItem->setWindowTitle(QCoreApplication::translate("DFirwareInfoItem", "DFirwareInfoItem", nullptr));
        label_HidInfo->setText(QCoreApplication::translate("DFirwareInfoItem", "Zeblin-ZK87-KB,ZB32F103,ZK87 main board,MB-V2,USB,", nullptr));
        label_DataTimeInfo->setText(QCoreApplication::translate("DFirwareInfoItem", "Mar 26 2020,20:50:50", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DFirwareInfoItem: public Ui_DFirwareInfoItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DFIRWAREINFOITEM_H
