/********************************************************************************
** Form generated from reading UI file 'DPerformancePage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DPERFORMANCEPAGE_H
#define UI_DPERFORMANCEPAGE_H

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DPerformancePage
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_Bg03;
    QHBoxLayout *horizontalLayout_6;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame_Left;
    QVBoxLayout *verticalLayout_3;
    QLabel *label;
    QFrame *frame_4;
    QVBoxLayout *verticalLayout_2;
    QCheckBox *checkBox_disableWindowsKey;
    QCheckBox *checkBox_disableSHIFT_TAB;
    QCheckBox *checkBox_disableALT_TAB;
    QCheckBox *checkBox_disableALT_F4;
    QSpacerItem *verticalSpacer;
    QFrame *frame_Center;
    QVBoxLayout *verticalLayout_4;
    QLabel *label_2;
    QHBoxLayout *horizontalLayout_3;
    QLineEdit *lineEdit_LightSleep;
    QLabel *label_3;
    QSpacerItem *horizontalLayout_3_spacer;
    QLabel *label_5;
    QHBoxLayout *horizontalLayout_4;
    QLineEdit *lineEdit_KeyboardSleep;
    QLabel *label_4;
    QSpacerItem *horizontalLayout_4_spacer;
    QFrame *frame_ProhibitSleep;
    QHBoxLayout *horizontalLayout_5;
    QCheckBox *checkBox_ProhibitSleep;
    QPushButton *pushButton_SubmitSleepTime;
    QSpacerItem *verticalSpacer_2;
    QFrame *frame_Right;
    QVBoxLayout *verticalLayout_5;
    QPushButton *pushButton_keyboardProperties;
    QPushButton *pushButton_Restore;
    QSpacerItem *verticalSpacer_3;
    QSpacerItem *horizontalSpacer;

    void setupUi(QWidget *DPerformancePage)
    {
        if (DPerformancePage->objectName().isEmpty())
            DPerformancePage->setObjectName(QString::fromUtf8("DPerformancePage"));
        DPerformancePage->resize(1096, 250);
        DPerformancePage->setMinimumSize(QSize(0, 250));
        horizontalLayout = new QHBoxLayout(DPerformancePage);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg03 = new QFrame(DPerformancePage);
        frame_Bg03->setObjectName(QString::fromUtf8("frame_Bg03"));
        frame_Bg03->setStyleSheet(QString::fromUtf8("QLabel#label, QLabel#label_2, QLabel#label_5{color: rgb(158, 158, 158); font: 75 12pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QLabel#label_3, QLabel#label_4{color: rgb(158, 158, 158); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QCheckBox{color: rgb(158, 158, 158); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QCheckBox:checked{color: rgb(255, 143, 31);}\n"
"QCheckBox::indicator{width: 13px; height: 13px;}\n"
"QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
"QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}\n"
"QPushButton{color: rgb(255, 143, 31); border: 3px solid rgb(52, 52, 86); border-radius: 8px; font: 75 11pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QPushButton:hover{border: 3px solid rgb(255, 143, 31);}\n"
"QFrame#frame_Left, QFrame#frame_Center{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}\n"
"QLineEdit{color: rgb(175, 175, 175); backgroun"
                        "d-color: rgb(26, 27, 49); border: 1px solid rgb(175, 175, 175); border-radius: 4px;}\n"
"QLineEdit:hover, QLineEdit:focus{border: 1px solid rgb(255, 143, 31);}"));
        horizontalLayout_6 = new QHBoxLayout(frame_Bg03);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(15);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        frame_Left = new QFrame(frame_Bg03);
        frame_Left->setObjectName(QString::fromUtf8("frame_Left"));
        frame_Left->setMinimumSize(QSize(282, 0));
        frame_Left->setMaximumSize(QSize(282, 16777215));
        verticalLayout_3 = new QVBoxLayout(frame_Left);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(15, 12, 12, 12);
        label = new QLabel(frame_Left);
        label->setObjectName(QString::fromUtf8("label"));
        label->setMinimumSize(QSize(0, 24));

        verticalLayout_3->addWidget(label);

        frame_4 = new QFrame(frame_Left);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        verticalLayout_2 = new QVBoxLayout(frame_4);
        verticalLayout_2->setSpacing(10);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        checkBox_disableWindowsKey = new QCheckBox(frame_4);
        checkBox_disableWindowsKey->setObjectName(QString::fromUtf8("checkBox_disableWindowsKey"));

        verticalLayout_2->addWidget(checkBox_disableWindowsKey);

        checkBox_disableSHIFT_TAB = new QCheckBox(frame_4);
        checkBox_disableSHIFT_TAB->setObjectName(QString::fromUtf8("checkBox_disableSHIFT_TAB"));

        verticalLayout_2->addWidget(checkBox_disableSHIFT_TAB);

        checkBox_disableALT_TAB = new QCheckBox(frame_4);
        checkBox_disableALT_TAB->setObjectName(QString::fromUtf8("checkBox_disableALT_TAB"));

        verticalLayout_2->addWidget(checkBox_disableALT_TAB);

        checkBox_disableALT_F4 = new QCheckBox(frame_4);
        checkBox_disableALT_F4->setObjectName(QString::fromUtf8("checkBox_disableALT_F4"));

        verticalLayout_2->addWidget(checkBox_disableALT_F4);


        verticalLayout_3->addWidget(frame_4);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_3->addItem(verticalSpacer);


        horizontalLayout_2->addWidget(frame_Left);

        frame_Center = new QFrame(frame_Bg03);
        frame_Center->setObjectName(QString::fromUtf8("frame_Center"));
        frame_Center->setMinimumSize(QSize(240, 0));
        frame_Center->setMaximumSize(QSize(240, 16777215));
        verticalLayout_4 = new QVBoxLayout(frame_Center);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(15, 12, 12, 12);
        label_2 = new QLabel(frame_Center);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setMinimumSize(QSize(0, 24));

        verticalLayout_4->addWidget(label_2);

        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        lineEdit_LightSleep = new QLineEdit(frame_Center);
        lineEdit_LightSleep->setObjectName(QString::fromUtf8("lineEdit_LightSleep"));
        lineEdit_LightSleep->setMinimumSize(QSize(0, 22));
        lineEdit_LightSleep->setMaximumSize(QSize(120, 20));

        horizontalLayout_3->addWidget(lineEdit_LightSleep);

        label_3 = new QLabel(frame_Center);
        label_3->setObjectName(QString::fromUtf8("label_3"));

        horizontalLayout_3->addWidget(label_3);

        horizontalLayout_3_spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_3->addItem(horizontalLayout_3_spacer);


        verticalLayout_4->addLayout(horizontalLayout_3);

        label_5 = new QLabel(frame_Center);
        label_5->setObjectName(QString::fromUtf8("label_5"));
        label_5->setMinimumSize(QSize(0, 24));

        verticalLayout_4->addWidget(label_5);

        horizontalLayout_4 = new QHBoxLayout();
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        lineEdit_KeyboardSleep = new QLineEdit(frame_Center);
        lineEdit_KeyboardSleep->setObjectName(QString::fromUtf8("lineEdit_KeyboardSleep"));
        lineEdit_KeyboardSleep->setMinimumSize(QSize(0, 22));
        lineEdit_KeyboardSleep->setMaximumSize(QSize(120, 20));

        horizontalLayout_4->addWidget(lineEdit_KeyboardSleep);

        label_4 = new QLabel(frame_Center);
        label_4->setObjectName(QString::fromUtf8("label_4"));

        horizontalLayout_4->addWidget(label_4);

        horizontalLayout_4_spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_4->addItem(horizontalLayout_4_spacer);


        verticalLayout_4->addLayout(horizontalLayout_4);

        frame_ProhibitSleep = new QFrame(frame_Center);
        frame_ProhibitSleep->setObjectName(QString::fromUtf8("frame_ProhibitSleep"));
        horizontalLayout_5 = new QHBoxLayout(frame_ProhibitSleep);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
        checkBox_ProhibitSleep = new QCheckBox(frame_ProhibitSleep);
        checkBox_ProhibitSleep->setObjectName(QString::fromUtf8("checkBox_ProhibitSleep"));

        horizontalLayout_5->addWidget(checkBox_ProhibitSleep);


        verticalLayout_4->addWidget(frame_ProhibitSleep);

        pushButton_SubmitSleepTime = new QPushButton(frame_Center);
        pushButton_SubmitSleepTime->setObjectName(QString::fromUtf8("pushButton_SubmitSleepTime"));
        pushButton_SubmitSleepTime->setMinimumSize(QSize(100, 40));

        verticalLayout_4->addWidget(pushButton_SubmitSleepTime);

        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_4->addItem(verticalSpacer_2);


        horizontalLayout_2->addWidget(frame_Center);

        frame_Right = new QFrame(frame_Bg03);
        frame_Right->setObjectName(QString::fromUtf8("frame_Right"));
        frame_Right->setMinimumSize(QSize(285, 0));
        frame_Right->setMaximumSize(QSize(285, 16777215));
        verticalLayout_5 = new QVBoxLayout(frame_Right);
        verticalLayout_5->setSpacing(20);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        verticalLayout_5->setContentsMargins(12, 12, 12, 12);
        pushButton_keyboardProperties = new QPushButton(frame_Right);
        pushButton_keyboardProperties->setObjectName(QString::fromUtf8("pushButton_keyboardProperties"));
        pushButton_keyboardProperties->setMinimumSize(QSize(0, 35));
        QIcon icon;
        icon.addFile(QString::fromUtf8(":/images/capabilitySel.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_keyboardProperties->setIcon(icon);
        pushButton_keyboardProperties->setIconSize(QSize(20, 20));

        verticalLayout_5->addWidget(pushButton_keyboardProperties);

        pushButton_Restore = new QPushButton(frame_Right);
        pushButton_Restore->setObjectName(QString::fromUtf8("pushButton_Restore"));
        pushButton_Restore->setMinimumSize(QSize(0, 35));
        QIcon icon1;
        icon1.addFile(QString::fromUtf8(":/images/Reset.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_Restore->setIcon(icon1);
        pushButton_Restore->setIconSize(QSize(20, 20));

        verticalLayout_5->addWidget(pushButton_Restore);

        verticalSpacer_3 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_5->addItem(verticalSpacer_3);


        horizontalLayout_2->addWidget(frame_Right);


        horizontalLayout_6->addLayout(horizontalLayout_2);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_6->addItem(horizontalSpacer);


        horizontalLayout->addWidget(frame_Bg03);


        retranslateUi(DPerformancePage);

        QMetaObject::connectSlotsByName(DPerformancePage);
    } // setupUi

    void retranslateUi(QWidget *DPerformancePage)
    {
        DPerformancePage->setWindowTitle(QCoreApplication::translate("DPerformancePage", "DPerformancePage", nullptr));
        label->setText(QCoreApplication::translate("DPerformancePage", "If Win Lock is on:", nullptr));
        checkBox_disableWindowsKey->setText(QCoreApplication::translate("DPerformancePage", "Disable Windows key", nullptr));
        checkBox_disableSHIFT_TAB->setText(QCoreApplication::translate("DPerformancePage", "Disable SHIFT+TAB", nullptr));
        checkBox_disableALT_TAB->setText(QCoreApplication::translate("DPerformancePage", "Disable ALT+TAB", nullptr));
        checkBox_disableALT_F4->setText(QCoreApplication::translate("DPerformancePage", "Disable ALT+F4", nullptr));
        label_2->setText(QCoreApplication::translate("DPerformancePage", "Light into sleep:", nullptr));
        lineEdit_LightSleep->setPlaceholderText(QCoreApplication::translate("DPerformancePage", "0~60000", nullptr));
        label_3->setText(QCoreApplication::translate("DPerformancePage", "Second", nullptr));
        label_5->setText(QCoreApplication::translate("DPerformancePage", "Keyboard into sleep:", nullptr));
        lineEdit_KeyboardSleep->setPlaceholderText(QCoreApplication::translate("DPerformancePage", "5~1000", nullptr));
        label_4->setText(QCoreApplication::translate("DPerformancePage", "Minute", nullptr));
        checkBox_ProhibitSleep->setText(QCoreApplication::translate("DPerformancePage", "Prohibit Sleep", nullptr));
        pushButton_SubmitSleepTime->setText(QCoreApplication::translate("DPerformancePage", "Submit", nullptr));
        pushButton_keyboardProperties->setText(QCoreApplication::translate("DPerformancePage", "Keyboard properties", nullptr));
        pushButton_Restore->setText(QCoreApplication::translate("DPerformancePage", "Reset current profile", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DPerformancePage: public Ui_DPerformancePage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DPERFORMANCEPAGE_H
