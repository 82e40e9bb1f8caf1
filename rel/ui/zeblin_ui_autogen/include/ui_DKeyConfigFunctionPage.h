/********************************************************************************
** Form generated from reading UI file 'DKeyConfigFunctionPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DKEYCONFIGFUNCTIONPAGE_H
#define UI_DKEYCONFIGFUNCTIONPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DKeyConfigFunctionPage
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame;
    QVBoxLayout *verticalLayout_2;
    QLabel *label;
    QGridLayout *gridLayout;
    QRadioButton *radioButton_SwitchLoopWin;
    QRadioButton *radioButton_LockWin;
    QRadioButton *radioButton_UnlockWin;
    QRadioButton *radioButton_LockKeyboard;
    QRadioButton *radioButton_PowerQuery;
    QRadioButton *radioButton_DefaultLayer;
    QRadioButton *radioButton_FNLayer;
    QRadioButton *radioButton_FN1Layer;
    QRadioButton *radioButton_USB;
    QRadioButton *radioButton_24G;
    QRadioButton *radioButton_Pattern1;
    QRadioButton *radioButton_Pattern2;
    QRadioButton *radioButton_Pattern3;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *DKeyConfigFunctionPage)
    {
        if (DKeyConfigFunctionPage->objectName().isEmpty())
            DKeyConfigFunctionPage->setObjectName(QString::fromUtf8("DKeyConfigFunctionPage"));
        DKeyConfigFunctionPage->resize(466, 174);
        DKeyConfigFunctionPage->setStyleSheet(QString::fromUtf8("QRadioButton{color: rgb(158, 158, 158); font: 75 10pt \"Sans Serif\";}\n"
"QRadioButton:checked{color: rgb(255, 143, 31);}\n"
"QRadioButton::indicator:checked{background-color: rgb(255, 143, 31); border-radius: 6px; border: 2px solid white;}\n"
"QLabel{color: rgb(158, 158, 158); font: 75 12pt \"Sans Serif\";}"));
        verticalLayout = new QVBoxLayout(DKeyConfigFunctionPage);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        frame = new QFrame(DKeyConfigFunctionPage);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        frame->setMinimumSize(QSize(0, 50));
        verticalLayout_2 = new QVBoxLayout(frame);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(frame);
        label->setObjectName(QString::fromUtf8("label"));
        label->setMaximumSize(QSize(16777215, 20));

        verticalLayout_2->addWidget(label);

        gridLayout = new QGridLayout();
        gridLayout->setSpacing(6);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        gridLayout->setVerticalSpacing(10);
        radioButton_SwitchLoopWin = new QRadioButton(frame);
        radioButton_SwitchLoopWin->setObjectName(QString::fromUtf8("radioButton_SwitchLoopWin"));

        gridLayout->addWidget(radioButton_SwitchLoopWin, 0, 0, 1, 1);

        radioButton_LockWin = new QRadioButton(frame);
        radioButton_LockWin->setObjectName(QString::fromUtf8("radioButton_LockWin"));

        gridLayout->addWidget(radioButton_LockWin, 0, 1, 1, 1);

        radioButton_UnlockWin = new QRadioButton(frame);
        radioButton_UnlockWin->setObjectName(QString::fromUtf8("radioButton_UnlockWin"));

        gridLayout->addWidget(radioButton_UnlockWin, 0, 2, 1, 1);

        radioButton_LockKeyboard = new QRadioButton(frame);
        radioButton_LockKeyboard->setObjectName(QString::fromUtf8("radioButton_LockKeyboard"));

        gridLayout->addWidget(radioButton_LockKeyboard, 1, 0, 1, 1);

        radioButton_PowerQuery = new QRadioButton(frame);
        radioButton_PowerQuery->setObjectName(QString::fromUtf8("radioButton_PowerQuery"));

        gridLayout->addWidget(radioButton_PowerQuery, 1, 1, 1, 1);

        radioButton_DefaultLayer = new QRadioButton(frame);
        radioButton_DefaultLayer->setObjectName(QString::fromUtf8("radioButton_DefaultLayer"));

        gridLayout->addWidget(radioButton_DefaultLayer, 2, 0, 1, 1);

        radioButton_FNLayer = new QRadioButton(frame);
        radioButton_FNLayer->setObjectName(QString::fromUtf8("radioButton_FNLayer"));

        gridLayout->addWidget(radioButton_FNLayer, 2, 1, 1, 1);

        radioButton_FN1Layer = new QRadioButton(frame);
        radioButton_FN1Layer->setObjectName(QString::fromUtf8("radioButton_FN1Layer"));

        gridLayout->addWidget(radioButton_FN1Layer, 2, 2, 1, 1);

        radioButton_USB = new QRadioButton(frame);
        radioButton_USB->setObjectName(QString::fromUtf8("radioButton_USB"));

        gridLayout->addWidget(radioButton_USB, 3, 0, 1, 1);

        radioButton_24G = new QRadioButton(frame);
        radioButton_24G->setObjectName(QString::fromUtf8("radioButton_24G"));

        gridLayout->addWidget(radioButton_24G, 3, 1, 1, 1);

        radioButton_Pattern1 = new QRadioButton(frame);
        radioButton_Pattern1->setObjectName(QString::fromUtf8("radioButton_Pattern1"));

        gridLayout->addWidget(radioButton_Pattern1, 4, 0, 1, 1);

        radioButton_Pattern2 = new QRadioButton(frame);
        radioButton_Pattern2->setObjectName(QString::fromUtf8("radioButton_Pattern2"));

        gridLayout->addWidget(radioButton_Pattern2, 4, 1, 1, 1);

        radioButton_Pattern3 = new QRadioButton(frame);
        radioButton_Pattern3->setObjectName(QString::fromUtf8("radioButton_Pattern3"));

        gridLayout->addWidget(radioButton_Pattern3, 4, 2, 1, 1);


        verticalLayout_2->addLayout(gridLayout);


        verticalLayout->addWidget(frame);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer);


        retranslateUi(DKeyConfigFunctionPage);

        QMetaObject::connectSlotsByName(DKeyConfigFunctionPage);
    } // setupUi

    void retranslateUi(QWidget *DKeyConfigFunctionPage)
    {
        DKeyConfigFunctionPage->setWindowTitle(QCoreApplication::translate("DKeyConfigFunctionPage", "DKeyConfigFunctionPage", nullptr));
        label->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Key Config", nullptr));
        radioButton_SwitchLoopWin->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Switch loop Win", nullptr));
        radioButton_LockWin->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Lock win", nullptr));
        radioButton_UnlockWin->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Unlock win", nullptr));
        radioButton_LockKeyboard->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Lock keyboard", nullptr));
        radioButton_PowerQuery->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Power query", nullptr));
        radioButton_DefaultLayer->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Default layer", nullptr));
        radioButton_FNLayer->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "FN layer", nullptr));
        radioButton_FN1Layer->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "FN1 layer", nullptr));
        radioButton_USB->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "USB switching", nullptr));
        radioButton_24G->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "2.4G switching", nullptr));
        radioButton_Pattern1->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Bluetooth 1", nullptr));
        radioButton_Pattern2->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Bluetooth 2", nullptr));
        radioButton_Pattern3->setText(QCoreApplication::translate("DKeyConfigFunctionPage", "Bluetooth 3", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DKeyConfigFunctionPage: public Ui_DKeyConfigFunctionPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DKEYCONFIGFUNCTIONPAGE_H
