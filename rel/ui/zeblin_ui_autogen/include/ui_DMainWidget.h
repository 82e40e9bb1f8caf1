/********************************************************************************
** Form generated from reading UI file 'DMainWidget.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DMAINWIDGET_H
#define UI_DMAINWIDGET_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DMainWidget
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Bg;
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_Title;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_12;
    QStackedWidget *stackedWidget;
    QWidget *page_TitleMode01;
    QHBoxLayout *horizontalLayout_10;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_9;
    QPushButton *appLogo;
    QLabel *label_AppName;
    QSpacerItem *horizontalSpacer_7;
    QWidget *page_TitleMode02;
    QHBoxLayout *horizontalLayout_11;
    QPushButton *pushButton;
    QSpacerItem *horizontalSpacer_8;
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;
    QFrame *frame_HidLikeName;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer_3;
    QLabel *label_ProductName;
    QLabel *label_DeviceName;
    QSpacerItem *horizontalSpacer_4;
    QSpacerItem *horizontalSpacer_5;
    QLabel *label_SdkVer;
    QSpacerItem *horizontalSpacer_6;
    QFrame *frame_WindowOperate;
    QHBoxLayout *horizontalLayout_3;
    QFrame *frame_but;
    QHBoxLayout *horizontalLayout_13;
    QSpacerItem *horizontalSpacer_9;
    QPushButton *pushButton_Setting;
    QPushButton *pushButton_Min;
    QPushButton *pushButton_Max;
    QPushButton *pushButton_Close;
    QFrame *frame_Main;
    QHBoxLayout *horizontalLayout_4;
    QStackedWidget *stackedWidget_Main;
    QWidget *page_Device;
    QHBoxLayout *horizontalLayout_6;
    QWidget *page_Home;
    QHBoxLayout *horizontalLayout_5;
    QWidget *page_Macro;
    QHBoxLayout *horizontalLayout_7;
    QWidget *page_Linkage;
    QHBoxLayout *horizontalLayout_8;

    void setupUi(QWidget *DMainWidget)
    {
        if (DMainWidget->objectName().isEmpty())
            DMainWidget->setObjectName(QString::fromUtf8("DMainWidget"));
        DMainWidget->resize(1280, 715);
        DMainWidget->setMouseTracking(true);
        verticalLayout = new QVBoxLayout(DMainWidget);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg = new QFrame(DMainWidget);
        frame_Bg->setObjectName(QString::fromUtf8("frame_Bg"));
        frame_Bg->setStyleSheet(QString::fromUtf8("QFrame#frame_Bg{border:1px solid rgb(25, 25, 50);background:transparent;}"));
        verticalLayout_2 = new QVBoxLayout(frame_Bg);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        frame_Title = new QFrame(frame_Bg);
        frame_Title->setObjectName(QString::fromUtf8("frame_Title"));
        frame_Title->setMinimumSize(QSize(0, 45));
        frame_Title->setMaximumSize(QSize(16777215, 45));
        frame_Title->setStyleSheet(QString::fromUtf8("QFrame#frame_Title{background-color: rgb(34, 34, 58);}"));
        horizontalLayout_2 = new QHBoxLayout(frame_Title);
        horizontalLayout_2->setSpacing(10);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(6, 5, 6, 2);
        frame_4 = new QFrame(frame_Title);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        horizontalLayout_12 = new QHBoxLayout(frame_4);
        horizontalLayout_12->setSpacing(6);
        horizontalLayout_12->setObjectName(QString::fromUtf8("horizontalLayout_12"));
        horizontalLayout_12->setContentsMargins(2, 0, 0, 0);
        stackedWidget = new QStackedWidget(frame_4);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        stackedWidget->setMinimumSize(QSize(250, 0));
        stackedWidget->setMaximumSize(QSize(250, 16777215));
        page_TitleMode01 = new QWidget();
        page_TitleMode01->setObjectName(QString::fromUtf8("page_TitleMode01"));
        horizontalLayout_10 = new QHBoxLayout(page_TitleMode01);
        horizontalLayout_10->setObjectName(QString::fromUtf8("horizontalLayout_10"));
        horizontalLayout_10->setContentsMargins(0, 0, 0, 0);
        frame_3 = new QFrame(page_TitleMode01);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setMaximumSize(QSize(250, 16777215));
        horizontalLayout_9 = new QHBoxLayout(frame_3);
        horizontalLayout_9->setObjectName(QString::fromUtf8("horizontalLayout_9"));
        horizontalLayout_9->setContentsMargins(0, 0, 0, 0);
        appLogo = new QPushButton(frame_3);
        appLogo->setObjectName(QString::fromUtf8("appLogo"));
        appLogo->setMinimumSize(QSize(25, 25));
        appLogo->setMaximumSize(QSize(25, 25));
        appLogo->setFocusPolicy(Qt::NoFocus);
        appLogo->setIconSize(QSize(32, 32));

        horizontalLayout_9->addWidget(appLogo);

        label_AppName = new QLabel(frame_3);
        label_AppName->setObjectName(QString::fromUtf8("label_AppName"));
        QFont font;
        font.setPointSize(16);
        font.setBold(true);
        label_AppName->setFont(font);
        label_AppName->setStyleSheet(QString::fromUtf8("color: rgb(255, 143, 31);"));
        label_AppName->setText(QString::fromUtf8("CompanyName"));
        label_AppName->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter);

        horizontalLayout_9->addWidget(label_AppName);


        horizontalLayout_10->addWidget(frame_3);

        horizontalSpacer_7 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_10->addItem(horizontalSpacer_7);

        stackedWidget->addWidget(page_TitleMode01);
        page_TitleMode02 = new QWidget();
        page_TitleMode02->setObjectName(QString::fromUtf8("page_TitleMode02"));
        horizontalLayout_11 = new QHBoxLayout(page_TitleMode02);
        horizontalLayout_11->setObjectName(QString::fromUtf8("horizontalLayout_11"));
        horizontalLayout_11->setContentsMargins(0, 0, 0, 0);
        pushButton = new QPushButton(page_TitleMode02);
        pushButton->setObjectName(QString::fromUtf8("pushButton"));
        pushButton->setMinimumSize(QSize(200, 30));
        pushButton->setMaximumSize(QSize(200, 30));
        pushButton->setFocusPolicy(Qt::NoFocus);

        horizontalLayout_11->addWidget(pushButton);

        horizontalSpacer_8 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_11->addItem(horizontalSpacer_8);

        stackedWidget->addWidget(page_TitleMode02);

        horizontalLayout_12->addWidget(stackedWidget);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer_2);

        frame_HidLikeName = new QFrame(frame_4);
        frame_HidLikeName->setObjectName(QString::fromUtf8("frame_HidLikeName"));
        frame_HidLikeName->setMinimumSize(QSize(260, 0));
        horizontalLayout = new QHBoxLayout(frame_HidLikeName);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(-1, 0, -1, 0);
        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer_3);

        label_ProductName = new QLabel(frame_HidLikeName);
        label_ProductName->setObjectName(QString::fromUtf8("label_ProductName"));
        QFont font1;
        font1.setPointSize(14);
        font1.setBold(true);
        label_ProductName->setFont(font1);
        label_ProductName->setStyleSheet(QString::fromUtf8("color: rgb(255, 143, 31);"));
        label_ProductName->setAlignment(Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter);

        horizontalLayout->addWidget(label_ProductName);

        label_DeviceName = new QLabel(frame_HidLikeName);
        label_DeviceName->setObjectName(QString::fromUtf8("label_DeviceName"));
        label_DeviceName->setFont(font1);
        label_DeviceName->setStyleSheet(QString::fromUtf8("color: rgb(255, 243, 231);"));

        horizontalLayout->addWidget(label_DeviceName);

        horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer_4);


        horizontalLayout_12->addWidget(frame_HidLikeName);

        horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer_5);

        label_SdkVer = new QLabel(frame_4);
        label_SdkVer->setObjectName(QString::fromUtf8("label_SdkVer"));
        label_SdkVer->setText(QString::fromUtf8("SDK Version"));

        horizontalLayout_12->addWidget(label_SdkVer);

        horizontalSpacer_6 = new QSpacerItem(102, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer_6);

        frame_WindowOperate = new QFrame(frame_4);
        frame_WindowOperate->setObjectName(QString::fromUtf8("frame_WindowOperate"));
        frame_WindowOperate->setMinimumSize(QSize(250, 0));
        frame_WindowOperate->setMaximumSize(QSize(250, 16777215));
        horizontalLayout_3 = new QHBoxLayout(frame_WindowOperate);
        horizontalLayout_3->setSpacing(20);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(0, 4, 5, 4);
        frame_but = new QFrame(frame_WindowOperate);
        frame_but->setObjectName(QString::fromUtf8("frame_but"));
        horizontalLayout_13 = new QHBoxLayout(frame_but);
        horizontalLayout_13->setSpacing(20);
        horizontalLayout_13->setObjectName(QString::fromUtf8("horizontalLayout_13"));
        horizontalLayout_13->setContentsMargins(0, 2, 0, 2);
        horizontalSpacer_9 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_13->addItem(horizontalSpacer_9);

        pushButton_Setting = new QPushButton(frame_but);
        pushButton_Setting->setObjectName(QString::fromUtf8("pushButton_Setting"));
        pushButton_Setting->setMinimumSize(QSize(18, 18));
        pushButton_Setting->setMaximumSize(QSize(18, 16777215));
        pushButton_Setting->setFocusPolicy(Qt::NoFocus);
        pushButton_Setting->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/mainpage/settingDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/mainpage/settingSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/mainpage/settingSel.png);}"));

        horizontalLayout_13->addWidget(pushButton_Setting);

        pushButton_Min = new QPushButton(frame_but);
        pushButton_Min->setObjectName(QString::fromUtf8("pushButton_Min"));
        pushButton_Min->setMinimumSize(QSize(16, 16));
        pushButton_Min->setMaximumSize(QSize(16, 16));
        pushButton_Min->setFocusPolicy(Qt::NoFocus);
        pushButton_Min->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/mainpage/minWindowDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/mainpage/minWindowSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/mainpage/minWindowSel.png);}"));

        horizontalLayout_13->addWidget(pushButton_Min);

        pushButton_Max = new QPushButton(frame_but);
        pushButton_Max->setObjectName(QString::fromUtf8("pushButton_Max"));
        pushButton_Max->setMinimumSize(QSize(16, 16));
        pushButton_Max->setMaximumSize(QSize(16, 16));
        pushButton_Max->setFocusPolicy(Qt::NoFocus);
        pushButton_Max->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/mainpage/maxWindowDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/mainpage/maxWindowSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/mainpage/maxWindowSel.png);}"));

        horizontalLayout_13->addWidget(pushButton_Max);

        pushButton_Close = new QPushButton(frame_but);
        pushButton_Close->setObjectName(QString::fromUtf8("pushButton_Close"));
        pushButton_Close->setMinimumSize(QSize(16, 16));
        pushButton_Close->setMaximumSize(QSize(16, 16));
        pushButton_Close->setFocusPolicy(Qt::NoFocus);
        pushButton_Close->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));

        horizontalLayout_13->addWidget(pushButton_Close);


        horizontalLayout_3->addWidget(frame_but);


        horizontalLayout_12->addWidget(frame_WindowOperate);


        horizontalLayout_2->addWidget(frame_4);


        verticalLayout_2->addWidget(frame_Title);

        frame_Main = new QFrame(frame_Bg);
        frame_Main->setObjectName(QString::fromUtf8("frame_Main"));
        frame_Main->setStyleSheet(QString::fromUtf8("QFrame#frame_Main{border: none; border-top: 3px solid rgb(52, 52, 86);}"));
        horizontalLayout_4 = new QHBoxLayout(frame_Main);
        horizontalLayout_4->setSpacing(0);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalLayout_4->setContentsMargins(5, 0, 5, 5);
        stackedWidget_Main = new QStackedWidget(frame_Main);
        stackedWidget_Main->setObjectName(QString::fromUtf8("stackedWidget_Main"));
        stackedWidget_Main->setStyleSheet(QString::fromUtf8("QStackedWidget#stackedWidget_Main{border-bottom-left-radius: 12px;}"));
        page_Device = new QWidget();
        page_Device->setObjectName(QString::fromUtf8("page_Device"));
        horizontalLayout_6 = new QHBoxLayout(page_Device);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        stackedWidget_Main->addWidget(page_Device);
        page_Home = new QWidget();
        page_Home->setObjectName(QString::fromUtf8("page_Home"));
        horizontalLayout_5 = new QHBoxLayout(page_Home);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
        stackedWidget_Main->addWidget(page_Home);
        page_Macro = new QWidget();
        page_Macro->setObjectName(QString::fromUtf8("page_Macro"));
        horizontalLayout_7 = new QHBoxLayout(page_Macro);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
        stackedWidget_Main->addWidget(page_Macro);
        page_Linkage = new QWidget();
        page_Linkage->setObjectName(QString::fromUtf8("page_Linkage"));
        horizontalLayout_8 = new QHBoxLayout(page_Linkage);
        horizontalLayout_8->setObjectName(QString::fromUtf8("horizontalLayout_8"));
        horizontalLayout_8->setContentsMargins(0, 0, 0, 0);
        stackedWidget_Main->addWidget(page_Linkage);

        horizontalLayout_4->addWidget(stackedWidget_Main);


        verticalLayout_2->addWidget(frame_Main);


        verticalLayout->addWidget(frame_Bg);


        retranslateUi(DMainWidget);

        stackedWidget->setCurrentIndex(1);
        stackedWidget_Main->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DMainWidget);
    } // setupUi

    void retranslateUi(QWidget *DMainWidget)
    {
        DMainWidget->setWindowTitle(QCoreApplication::translate("DMainWidget", "DMainWidget", nullptr));
        appLogo->setText(QString());
        pushButton->setText(QString());
        label_ProductName->setText(QCoreApplication::translate("DMainWidget", "HID", nullptr));
        label_DeviceName->setText(QCoreApplication::translate("DMainWidget", "RGB", nullptr));
        pushButton_Setting->setText(QString());
        pushButton_Min->setText(QString());
        pushButton_Max->setText(QString());
        pushButton_Close->setText(QString());
    } // retranslateUi

};

namespace Ui {
    class DMainWidget: public Ui_DMainWidget {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DMAINWIDGET_H
