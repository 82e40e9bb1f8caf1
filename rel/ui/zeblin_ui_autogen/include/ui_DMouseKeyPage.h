/********************************************************************************
** Form generated from reading UI file 'DMouseKeyPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DMOUSEKEYPAGE_H
#define UI_DMOUSEKEYPAGE_H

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

class Ui_DMouseKeyPage
{
public:
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_9;
    QVBoxLayout *verticalLayout_11;
    QLabel *label_7;
    QGridLayout *gridLayout_2;
    QRadioButton *radioButton_mouseLeft;
    QRadioButton *radioButton_mouseCenter;
    QRadioButton *radioButton_mouseRight;
    QRadioButton *radioButton_Backward;
    QRadioButton *radioButton_Forward;
    QRadioButton *radioButton_SniperKey;
    QRadioButton *radioButton_mouseScrollDown;
    QRadioButton *radioButton_mouseScrollUp;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *DMouseKeyPage)
    {
        if (DMouseKeyPage->objectName().isEmpty())
            DMouseKeyPage->setObjectName(QString::fromUtf8("DMouseKeyPage"));
        DMouseKeyPage->resize(464, 176);
        DMouseKeyPage->setStyleSheet(QString::fromUtf8("QRadioButton{color: rgb(158, 158, 158); font: 75 10pt \"Sans Serif\";}\n"
"QRadioButton:checked{color: rgb(255, 143, 31);}\n"
"QRadioButton::indicator:checked{background-color: rgb(255, 143, 31); border-radius: 6px; border: 2px solid white;}\n"
"QLabel{color: rgb(158, 158, 158); font: 75 12pt \"Sans Serif\";}"));
        verticalLayout_2 = new QVBoxLayout(DMouseKeyPage);
        verticalLayout_2->setSpacing(9);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(3, 3, 3, 3);
        frame_9 = new QFrame(DMouseKeyPage);
        frame_9->setObjectName(QString::fromUtf8("frame_9"));
        frame_9->setFrameShape(QFrame::StyledPanel);
        frame_9->setFrameShadow(QFrame::Raised);
        verticalLayout_11 = new QVBoxLayout(frame_9);
        verticalLayout_11->setSpacing(9);
        verticalLayout_11->setObjectName(QString::fromUtf8("verticalLayout_11"));
        verticalLayout_11->setContentsMargins(0, 0, 0, 0);
        label_7 = new QLabel(frame_9);
        label_7->setObjectName(QString::fromUtf8("label_7"));

        verticalLayout_11->addWidget(label_7);

        gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        radioButton_mouseLeft = new QRadioButton(frame_9);
        radioButton_mouseLeft->setObjectName(QString::fromUtf8("radioButton_mouseLeft"));

        gridLayout_2->addWidget(radioButton_mouseLeft, 0, 0, 1, 1);

        radioButton_mouseCenter = new QRadioButton(frame_9);
        radioButton_mouseCenter->setObjectName(QString::fromUtf8("radioButton_mouseCenter"));

        gridLayout_2->addWidget(radioButton_mouseCenter, 0, 1, 1, 1);

        radioButton_mouseRight = new QRadioButton(frame_9);
        radioButton_mouseRight->setObjectName(QString::fromUtf8("radioButton_mouseRight"));

        gridLayout_2->addWidget(radioButton_mouseRight, 0, 2, 1, 1);

        radioButton_Backward = new QRadioButton(frame_9);
        radioButton_Backward->setObjectName(QString::fromUtf8("radioButton_Backward"));

        gridLayout_2->addWidget(radioButton_Backward, 1, 0, 1, 1);

        radioButton_Forward = new QRadioButton(frame_9);
        radioButton_Forward->setObjectName(QString::fromUtf8("radioButton_Forward"));

        gridLayout_2->addWidget(radioButton_Forward, 1, 1, 1, 1);

        radioButton_SniperKey = new QRadioButton(frame_9);
        radioButton_SniperKey->setObjectName(QString::fromUtf8("radioButton_SniperKey"));

        gridLayout_2->addWidget(radioButton_SniperKey, 1, 2, 1, 1);

        radioButton_mouseScrollDown = new QRadioButton(frame_9);
        radioButton_mouseScrollDown->setObjectName(QString::fromUtf8("radioButton_mouseScrollDown"));

        gridLayout_2->addWidget(radioButton_mouseScrollDown, 2, 0, 1, 1);

        radioButton_mouseScrollUp = new QRadioButton(frame_9);
        radioButton_mouseScrollUp->setObjectName(QString::fromUtf8("radioButton_mouseScrollUp"));

        gridLayout_2->addWidget(radioButton_mouseScrollUp, 2, 1, 1, 1);


        verticalLayout_11->addLayout(gridLayout_2);


        verticalLayout_2->addWidget(frame_9);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_2->addItem(verticalSpacer);


        retranslateUi(DMouseKeyPage);

        QMetaObject::connectSlotsByName(DMouseKeyPage);
    } // setupUi

    void retranslateUi(QWidget *DMouseKeyPage)
    {
        DMouseKeyPage->setWindowTitle(QCoreApplication::translate("DMouseKeyPage", "DMouseKeyPage", nullptr));
        label_7->setText(QCoreApplication::translate("DMouseKeyPage", "Mouse Key", nullptr));
        radioButton_mouseLeft->setText(QCoreApplication::translate("DMouseKeyPage", "Mouse Left", nullptr));
        radioButton_mouseCenter->setText(QCoreApplication::translate("DMouseKeyPage", "Mouse Center", nullptr));
        radioButton_mouseRight->setText(QCoreApplication::translate("DMouseKeyPage", "Mouse Right", nullptr));
        radioButton_Backward->setText(QCoreApplication::translate("DMouseKeyPage", "Backward", nullptr));
        radioButton_Forward->setText(QCoreApplication::translate("DMouseKeyPage", "Forward", nullptr));
        radioButton_SniperKey->setText(QCoreApplication::translate("DMouseKeyPage", "Sniper Key", nullptr));
        radioButton_mouseScrollDown->setText(QCoreApplication::translate("DMouseKeyPage", "Scroll Down", nullptr));
        radioButton_mouseScrollUp->setText(QCoreApplication::translate("DMouseKeyPage", "Scroll Up", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DMouseKeyPage: public Ui_DMouseKeyPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DMOUSEKEYPAGE_H
