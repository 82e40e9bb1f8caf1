/********************************************************************************
** Form generated from reading UI file 'DMacroPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DMACROPAGE_H
#define UI_DMACROPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DMacroPage
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Bg;
    QVBoxLayout *verticalLayout_m29;
    QFrame *frame_Title;
    QHBoxLayout *horizontalLayout_m2;
    QSpacerItem *horizontalSpacer_1;
    QFrame *frame_LogoSet;
    QHBoxLayout *horizontalLayout_m1;
    QLabel *label_Title;
    QSpacerItem *horizontalSpacer_2;
    QPushButton *pushButton_Close;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_m22;
    QFrame *frame_Left;
    QVBoxLayout *verticalLayout_m7;
    QFrame *frame_29;
    QVBoxLayout *verticalLayout_m3;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_m3;
    QLabel *label_MacroGroup;
    QSpacerItem *horizontalSpacer_3;
    QPushButton *pushButton_Import;
    QPushButton *pushButton_Add;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_m2;
    QWidget *widget_4;
    QVBoxLayout *verticalLayout_m1;
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_17;
    QSpacerItem *verticalSpacer_4;
    QFrame *frame_24;
    QVBoxLayout *verticalLayout_m6;
    QFrame *frame_26;
    QHBoxLayout *horizontalLayout_m4;
    QLabel *label_10;
    QSpacerItem *horizontalSpacer_5;
    QFrame *frame_34;
    QVBoxLayout *verticalLayout_m4;
    QFrame *frame_27;
    QHBoxLayout *horizontalLayout_m5;
    QRadioButton *radioButton_RecordDelay;
    QRadioButton *radioButton_NoDelay;
    QFrame *frame_28;
    QHBoxLayout *horizontalLayout_m6;
    QRadioButton *radioButton_DefaultDelay;
    QLineEdit *lineEdit_DefaultDelayNum;
    QLabel *label_11;
    QSpacerItem *horizontalSpacer_6;
    QFrame *frame_25;
    QVBoxLayout *verticalLayout_m5;
    QSpacerItem *verticalSpacer_7;
    QFrame *frame_Record;
    QHBoxLayout *horizontalLayout_m8;
    QSpacerItem *horizontalSpacer_8;
    QFrame *frame_RecordIco;
    QHBoxLayout *horizontalLayout_m7;
    QLabel *label;
    QSpacerItem *horizontalSpacer_9;
    QFrame *frame_Center;
    QVBoxLayout *verticalLayout_m13;
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_m9;
    QLabel *label_12;
    QSpacerItem *horizontalSpacer_10;
    QPushButton *pushButton_ClearMacroLst;
    QPushButton *pushButton_MoveUp;
    QPushButton *pushButton_MoveDown;
    QFrame *frame_5;
    QVBoxLayout *verticalLayout_m12;
    QFrame *frame_11;
    QVBoxLayout *verticalLayout_m11;
    QStackedWidget *stackedWidget_2;
    QWidget *page_catchList;
    QVBoxLayout *verticalLayout_m9;
    QWidget *widget_5;
    QVBoxLayout *verticalLayout_m8;
    QScrollArea *scrollArea_3;
    QWidget *scrollAreaWidgetContents_3;
    QVBoxLayout *verticalLayout_20;
    QSpacerItem *verticalSpacer_11;
    QWidget *page_isEmpty;
    QVBoxLayout *verticalLayout_m10;
    QSpacerItem *verticalSpacer_12;
    QLabel *label_14;
    QSpacerItem *verticalSpacer_13;
    QFrame *frame_12;
    QHBoxLayout *horizontalLayout_m10;
    QSpacerItem *horizontalSpacer_14;
    QPushButton *pushButton_2;
    QLabel *label_TotalTime;
    QFrame *frame_Right;
    QVBoxLayout *verticalLayout_m28;
    QFrame *frame_6;
    QVBoxLayout *verticalLayout_m19;
    QFrame *frame_7;
    QHBoxLayout *horizontalLayout_m11;
    QLabel *label_InsertMacro;
    QSpacerItem *horizontalSpacer_15;
    QFrame *frame_8;
    QVBoxLayout *verticalLayout_m18;
    QFrame *frame_16;
    QVBoxLayout *verticalLayout_m15;
    QLabel *label_5;
    QFrame *frame_20;
    QVBoxLayout *verticalLayout_m14;
    QRadioButton *radioButton_InsertAfter;
    QRadioButton *radioButton_InsertBefore;
    QSpacerItem *verticalSpacer_16;
    QFrame *frame_17;
    QVBoxLayout *verticalLayout_m16;
    QLabel *label_6;
    QFrame *frame_21;
    QHBoxLayout *horizontalLayout_m12;
    QRadioButton *radioButton_Key;
    QRadioButton *radioButton_Mouse;
    QRadioButton *radioButton_Delay;
    QSpacerItem *horizontalSpacer_17;
    QSpacerItem *verticalSpacer_18;
    QFrame *frame_18;
    QVBoxLayout *verticalLayout_m17;
    QLabel *label_7;
    QStackedWidget *stackedWidget;
    QWidget *page_Key;
    QHBoxLayout *horizontalLayout_m13;
    QLineEdit *lineEdit_EnterKey;
    QWidget *page_Mouse;
    QHBoxLayout *horizontalLayout_m14;
    QRadioButton *radioButton_MouseLeft;
    QSpacerItem *horizontalSpacer_19;
    QRadioButton *radioButton_MouseCenter;
    QSpacerItem *horizontalSpacer_20;
    QRadioButton *radioButton_MouseRight;
    QWidget *page_Delay;
    QHBoxLayout *horizontalLayout_m15;
    QLineEdit *lineEdit_EnterDelayNum;
    QLabel *label_8;
    QSpacerItem *verticalSpacer_21;
    QFrame *frame_19;
    QHBoxLayout *horizontalLayout_m16;
    QPushButton *pushButton_InsertMacro;
    QSpacerItem *verticalSpacer_22;
    QSpacerItem *verticalSpacer_23;
    QFrame *frame_9;
    QVBoxLayout *verticalLayout_m27;
    QFrame *frame_10;
    QHBoxLayout *horizontalLayout_m17;
    QLabel *label_Property;
    QSpacerItem *horizontalSpacer_24;
    QFrame *frame_13;
    QVBoxLayout *verticalLayout_m26;
    QFrame *frame_14;
    QVBoxLayout *verticalLayout_m20;
    QLabel *label_2;
    QFrame *frame_22;
    QHBoxLayout *horizontalLayout_m18;
    QLineEdit *lineEdit_DelayNum;
    QLabel *label_9;
    QSpacerItem *verticalSpacer_25;
    QFrame *frame_15;
    QVBoxLayout *verticalLayout_m21;
    QLabel *label_4;
    QFrame *frame_30;
    QHBoxLayout *horizontalLayout_m19;
    QRadioButton *radioButton_KeyboardEvent;
    QRadioButton *radioButton_MouseEvent;
    QSpacerItem *verticalSpacer_26;
    QStackedWidget *stackedWidget_Property;
    QWidget *page_1;
    QVBoxLayout *verticalLayout_m23;
    QFrame *frame_23;
    QVBoxLayout *verticalLayout_m22;
    QLabel *label_3;
    QLineEdit *lineEdit_PressKey;
    QWidget *page_2;
    QVBoxLayout *verticalLayout_m25;
    QFrame *frame_31;
    QVBoxLayout *verticalLayout_m24;
    QLabel *label_13;
    QFrame *frame_32;
    QHBoxLayout *horizontalLayout_m20;
    QRadioButton *radioButton_1left;
    QSpacerItem *horizontalSpacer_27;
    QRadioButton *radioButton_2center;
    QSpacerItem *horizontalSpacer_28;
    QRadioButton *radioButton_3right;
    QSpacerItem *verticalSpacer_29;
    QFrame *frame_33;
    QHBoxLayout *horizontalLayout_m21;
    QPushButton *pushButton_ModifyMacro;
    QSpacerItem *verticalSpacer_30;

    void setupUi(QDialog *DMacroPage)
    {
        if (DMacroPage->objectName().isEmpty())
            DMacroPage->setObjectName(QString::fromUtf8("DMacroPage"));
        DMacroPage->resize(1050, 690);
        DMacroPage->setStyleSheet(QString::fromUtf8("#frame_Bg{border: 1px solid rgb(255, 143, 31); border-radius: 12px; background-color: rgb(34, 34, 58);}\n"
"QLabel{color: rgb(175, 175, 175); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"#label_Title{color: rgb(255, 143, 31); font: 75 13pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));
        verticalLayout = new QVBoxLayout(DMacroPage);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg = new QFrame(DMacroPage);
        frame_Bg->setObjectName(QString::fromUtf8("frame_Bg"));
        frame_Bg->setFrameShape(QFrame::StyledPanel);
        frame_Bg->setFrameShadow(QFrame::Raised);
        verticalLayout_m29 = new QVBoxLayout(frame_Bg);
        verticalLayout_m29->setSpacing(0);
        verticalLayout_m29->setObjectName(QString::fromUtf8("verticalLayout_m29"));
        verticalLayout_m29->setContentsMargins(0, 0, 0, 0);
        frame_Title = new QFrame(frame_Bg);
        frame_Title->setObjectName(QString::fromUtf8("frame_Title"));
        frame_Title->setMinimumSize(QSize(0, 45));
        frame_Title->setMaximumSize(QSize(16777215, 45));
        frame_Title->setFrameShape(QFrame::StyledPanel);
        frame_Title->setFrameShadow(QFrame::Raised);
        horizontalLayout_m2 = new QHBoxLayout(frame_Title);
        horizontalLayout_m2->setSpacing(6);
        horizontalLayout_m2->setObjectName(QString::fromUtf8("horizontalLayout_m2"));
        horizontalLayout_m2->setContentsMargins(35, 6, 12, 6);
        horizontalSpacer_1 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m2->addItem(horizontalSpacer_1);

        frame_LogoSet = new QFrame(frame_Title);
        frame_LogoSet->setObjectName(QString::fromUtf8("frame_LogoSet"));
        frame_LogoSet->setMinimumSize(QSize(20, 20));
        frame_LogoSet->setMaximumSize(QSize(20, 20));
        frame_LogoSet->setStyleSheet(QString::fromUtf8("#frame_LogoSet{border-image: url(:/images/zeblinLogo.png);}"));
        frame_LogoSet->setFrameShape(QFrame::NoFrame);
        horizontalLayout_m1 = new QHBoxLayout(frame_LogoSet);
        horizontalLayout_m1->setObjectName(QString::fromUtf8("horizontalLayout_m1"));

        horizontalLayout_m2->addWidget(frame_LogoSet);

        label_Title = new QLabel(frame_Title);
        label_Title->setObjectName(QString::fromUtf8("label_Title"));

        horizontalLayout_m2->addWidget(label_Title);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m2->addItem(horizontalSpacer_2);

        pushButton_Close = new QPushButton(frame_Title);
        pushButton_Close->setObjectName(QString::fromUtf8("pushButton_Close"));
        pushButton_Close->setMinimumSize(QSize(20, 20));
        pushButton_Close->setMaximumSize(QSize(20, 20));
        pushButton_Close->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));

        horizontalLayout_m2->addWidget(pushButton_Close);


        verticalLayout_m29->addWidget(frame_Title);

        frame_2 = new QFrame(frame_Bg);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::StyledPanel);
        frame_2->setFrameShadow(QFrame::Raised);
        horizontalLayout_m22 = new QHBoxLayout(frame_2);
        horizontalLayout_m22->setSpacing(10);
        horizontalLayout_m22->setObjectName(QString::fromUtf8("horizontalLayout_m22"));
        horizontalLayout_m22->setContentsMargins(9, 0, -1, -1);
        frame_Left = new QFrame(frame_2);
        frame_Left->setObjectName(QString::fromUtf8("frame_Left"));
        frame_Left->setFrameShape(QFrame::NoFrame);
        verticalLayout_m7 = new QVBoxLayout(frame_Left);
        verticalLayout_m7->setSpacing(15);
        verticalLayout_m7->setObjectName(QString::fromUtf8("verticalLayout_m7"));
        verticalLayout_m7->setContentsMargins(0, 0, 0, 0);
        frame_29 = new QFrame(frame_Left);
        frame_29->setObjectName(QString::fromUtf8("frame_29"));
        frame_29->setFrameShape(QFrame::StyledPanel);
        frame_29->setFrameShadow(QFrame::Raised);
        verticalLayout_m3 = new QVBoxLayout(frame_29);
        verticalLayout_m3->setSpacing(0);
        verticalLayout_m3->setObjectName(QString::fromUtf8("verticalLayout_m3"));
        verticalLayout_m3->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(frame_29);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setMinimumSize(QSize(0, 35));
        frame->setMaximumSize(QSize(16777215, 35));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout_m3 = new QHBoxLayout(frame);
        horizontalLayout_m3->setSpacing(10);
        horizontalLayout_m3->setObjectName(QString::fromUtf8("horizontalLayout_m3"));
        horizontalLayout_m3->setContentsMargins(10, 0, 10, 0);
        label_MacroGroup = new QLabel(frame);
        label_MacroGroup->setObjectName(QString::fromUtf8("label_MacroGroup"));

        horizontalLayout_m3->addWidget(label_MacroGroup);

        horizontalSpacer_3 = new QSpacerItem(113, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m3->addItem(horizontalSpacer_3);

        pushButton_Import = new QPushButton(frame);
        pushButton_Import->setObjectName(QString::fromUtf8("pushButton_Import"));
        pushButton_Import->setMinimumSize(QSize(20, 20));
        pushButton_Import->setMaximumSize(QSize(20, 20));
        pushButton_Import->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/macro/downloadDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/macro/downloadSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/macro/downloadSel.png);}"));

        horizontalLayout_m3->addWidget(pushButton_Import);

        pushButton_Add = new QPushButton(frame);
        pushButton_Add->setObjectName(QString::fromUtf8("pushButton_Add"));
        pushButton_Add->setMinimumSize(QSize(20, 20));
        pushButton_Add->setMaximumSize(QSize(20, 20));
        pushButton_Add->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/macro/addDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/macro/addSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/macro/addSel.png);}"));

        horizontalLayout_m3->addWidget(pushButton_Add);


        verticalLayout_m3->addWidget(frame);

        frame_3 = new QFrame(frame_29);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::StyledPanel);
        frame_3->setFrameShadow(QFrame::Raised);
        verticalLayout_m2 = new QVBoxLayout(frame_3);
        verticalLayout_m2->setSpacing(6);
        verticalLayout_m2->setObjectName(QString::fromUtf8("verticalLayout_m2"));
        verticalLayout_m2->setContentsMargins(3, 3, 3, 3);
        widget_4 = new QWidget(frame_3);
        widget_4->setObjectName(QString::fromUtf8("widget_4"));
        widget_4->setMinimumSize(QSize(300, 0));
        verticalLayout_m1 = new QVBoxLayout(widget_4);
        verticalLayout_m1->setSpacing(0);
        verticalLayout_m1->setObjectName(QString::fromUtf8("verticalLayout_m1"));
        verticalLayout_m1->setContentsMargins(0, 0, 0, 0);
        scrollArea_2 = new QScrollArea(widget_4);
        scrollArea_2->setObjectName(QString::fromUtf8("scrollArea_2"));
        scrollArea_2->setFocusPolicy(Qt::WheelFocus);
        scrollArea_2->setAutoFillBackground(false);
        scrollArea_2->setFrameShape(QFrame::NoFrame);
        scrollArea_2->setLineWidth(0);
        scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_2->setWidgetResizable(true);
        scrollAreaWidgetContents_2 = new QWidget();
        scrollAreaWidgetContents_2->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_2"));
        scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 312, 350));
        verticalLayout_17 = new QVBoxLayout(scrollAreaWidgetContents_2);
        verticalLayout_17->setSpacing(0);
        verticalLayout_17->setObjectName(QString::fromUtf8("verticalLayout_17"));
        verticalLayout_17->setContentsMargins(0, 0, 0, 0);
        verticalSpacer_4 = new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_17->addItem(verticalSpacer_4);

        scrollArea_2->setWidget(scrollAreaWidgetContents_2);

        verticalLayout_m1->addWidget(scrollArea_2);


        verticalLayout_m2->addWidget(widget_4);


        verticalLayout_m3->addWidget(frame_3);


        verticalLayout_m7->addWidget(frame_29);

        frame_24 = new QFrame(frame_Left);
        frame_24->setObjectName(QString::fromUtf8("frame_24"));
        frame_24->setMinimumSize(QSize(0, 220));
        frame_24->setMaximumSize(QSize(16777215, 220));
        frame_24->setFrameShape(QFrame::StyledPanel);
        frame_24->setFrameShadow(QFrame::Raised);
        verticalLayout_m6 = new QVBoxLayout(frame_24);
        verticalLayout_m6->setSpacing(6);
        verticalLayout_m6->setObjectName(QString::fromUtf8("verticalLayout_m6"));
        verticalLayout_m6->setContentsMargins(0, 0, 0, 0);
        frame_26 = new QFrame(frame_24);
        frame_26->setObjectName(QString::fromUtf8("frame_26"));
        frame_26->setMinimumSize(QSize(0, 30));
        frame_26->setMaximumSize(QSize(16777215, 35));
        frame_26->setStyleSheet(QString::fromUtf8("#frame_26{border: none;}"));
        frame_26->setFrameShape(QFrame::StyledPanel);
        frame_26->setFrameShadow(QFrame::Raised);
        horizontalLayout_m4 = new QHBoxLayout(frame_26);
        horizontalLayout_m4->setSpacing(6);
        horizontalLayout_m4->setObjectName(QString::fromUtf8("horizontalLayout_m4"));
        horizontalLayout_m4->setContentsMargins(10, 6, -1, 6);
        label_10 = new QLabel(frame_26);
        label_10->setObjectName(QString::fromUtf8("label_10"));
        label_10->setMinimumSize(QSize(0, 21));

        horizontalLayout_m4->addWidget(label_10);

        horizontalSpacer_5 = new QSpacerItem(227, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m4->addItem(horizontalSpacer_5);


        verticalLayout_m6->addWidget(frame_26);

        frame_34 = new QFrame(frame_24);
        frame_34->setObjectName(QString::fromUtf8("frame_34"));
        frame_34->setMinimumSize(QSize(0, 75));
        frame_34->setMaximumSize(QSize(16777215, 75));
        frame_34->setFrameShape(QFrame::StyledPanel);
        frame_34->setFrameShadow(QFrame::Raised);
        verticalLayout_m4 = new QVBoxLayout(frame_34);
        verticalLayout_m4->setSpacing(3);
        verticalLayout_m4->setObjectName(QString::fromUtf8("verticalLayout_m4"));
        verticalLayout_m4->setContentsMargins(0, 3, 0, 9);
        frame_27 = new QFrame(frame_34);
        frame_27->setObjectName(QString::fromUtf8("frame_27"));
        frame_27->setFrameShape(QFrame::StyledPanel);
        frame_27->setFrameShadow(QFrame::Raised);
        horizontalLayout_m5 = new QHBoxLayout(frame_27);
        horizontalLayout_m5->setSpacing(6);
        horizontalLayout_m5->setObjectName(QString::fromUtf8("horizontalLayout_m5"));
        horizontalLayout_m5->setContentsMargins(9, 9, -1, 0);
        radioButton_RecordDelay = new QRadioButton(frame_27);
        radioButton_RecordDelay->setObjectName(QString::fromUtf8("radioButton_RecordDelay"));
        radioButton_RecordDelay->setChecked(true);

        horizontalLayout_m5->addWidget(radioButton_RecordDelay);

        radioButton_NoDelay = new QRadioButton(frame_27);
        radioButton_NoDelay->setObjectName(QString::fromUtf8("radioButton_NoDelay"));

        horizontalLayout_m5->addWidget(radioButton_NoDelay);


        verticalLayout_m4->addWidget(frame_27);

        frame_28 = new QFrame(frame_34);
        frame_28->setObjectName(QString::fromUtf8("frame_28"));
        frame_28->setFrameShape(QFrame::StyledPanel);
        frame_28->setFrameShadow(QFrame::Raised);
        horizontalLayout_m6 = new QHBoxLayout(frame_28);
        horizontalLayout_m6->setSpacing(6);
        horizontalLayout_m6->setObjectName(QString::fromUtf8("horizontalLayout_m6"));
        horizontalLayout_m6->setContentsMargins(-1, 9, -1, 0);
        radioButton_DefaultDelay = new QRadioButton(frame_28);
        radioButton_DefaultDelay->setObjectName(QString::fromUtf8("radioButton_DefaultDelay"));

        horizontalLayout_m6->addWidget(radioButton_DefaultDelay);

        lineEdit_DefaultDelayNum = new QLineEdit(frame_28);
        lineEdit_DefaultDelayNum->setObjectName(QString::fromUtf8("lineEdit_DefaultDelayNum"));
        lineEdit_DefaultDelayNum->setMaximumSize(QSize(45, 18));

        horizontalLayout_m6->addWidget(lineEdit_DefaultDelayNum);

        label_11 = new QLabel(frame_28);
        label_11->setObjectName(QString::fromUtf8("label_11"));

        horizontalLayout_m6->addWidget(label_11);

        horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m6->addItem(horizontalSpacer_6);


        verticalLayout_m4->addWidget(frame_28);


        verticalLayout_m6->addWidget(frame_34);

        frame_25 = new QFrame(frame_24);
        frame_25->setObjectName(QString::fromUtf8("frame_25"));
        frame_25->setMinimumSize(QSize(0, 70));
        frame_25->setFrameShape(QFrame::StyledPanel);
        frame_25->setFrameShadow(QFrame::Raised);
        verticalLayout_m5 = new QVBoxLayout(frame_25);
        verticalLayout_m5->setSpacing(6);
        verticalLayout_m5->setObjectName(QString::fromUtf8("verticalLayout_m5"));
        verticalLayout_m5->setContentsMargins(0, 0, 0, 0);
        verticalSpacer_7 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m5->addItem(verticalSpacer_7);

        frame_Record = new QFrame(frame_25);
        frame_Record->setObjectName(QString::fromUtf8("frame_Record"));
        frame_Record->setMinimumSize(QSize(0, 70));
        frame_Record->setFrameShape(QFrame::StyledPanel);
        frame_Record->setFrameShadow(QFrame::Raised);
        horizontalLayout_m8 = new QHBoxLayout(frame_Record);
        horizontalLayout_m8->setSpacing(20);
        horizontalLayout_m8->setObjectName(QString::fromUtf8("horizontalLayout_m8"));
        horizontalLayout_m8->setContentsMargins(0, 0, -1, 0);
        horizontalSpacer_8 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m8->addItem(horizontalSpacer_8);

        frame_RecordIco = new QFrame(frame_Record);
        frame_RecordIco->setObjectName(QString::fromUtf8("frame_RecordIco"));
        frame_RecordIco->setMinimumSize(QSize(22, 22));
        frame_RecordIco->setMaximumSize(QSize(22, 22));
        frame_RecordIco->setStyleSheet(QString::fromUtf8("#frame_RecordIco{border-image: url(:/images/macro/recordDef.png);}"));
        frame_RecordIco->setFrameShape(QFrame::NoFrame);
        horizontalLayout_m7 = new QHBoxLayout(frame_RecordIco);
        horizontalLayout_m7->setObjectName(QString::fromUtf8("horizontalLayout_m7"));

        horizontalLayout_m8->addWidget(frame_RecordIco);

        label = new QLabel(frame_Record);
        label->setObjectName(QString::fromUtf8("label"));
        label->setMinimumSize(QSize(70, 0));
        label->setAlignment(Qt::AlignCenter);

        horizontalLayout_m8->addWidget(label);

        horizontalSpacer_9 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m8->addItem(horizontalSpacer_9);


        verticalLayout_m5->addWidget(frame_Record);


        verticalLayout_m6->addWidget(frame_25);


        verticalLayout_m7->addWidget(frame_24);


        horizontalLayout_m22->addWidget(frame_Left);

        frame_Center = new QFrame(frame_2);
        frame_Center->setObjectName(QString::fromUtf8("frame_Center"));
        frame_Center->setFrameShape(QFrame::StyledPanel);
        frame_Center->setFrameShadow(QFrame::Raised);
        verticalLayout_m13 = new QVBoxLayout(frame_Center);
        verticalLayout_m13->setSpacing(0);
        verticalLayout_m13->setObjectName(QString::fromUtf8("verticalLayout_m13"));
        verticalLayout_m13->setContentsMargins(0, 0, 0, 0);
        frame_4 = new QFrame(frame_Center);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setMinimumSize(QSize(0, 35));
        frame_4->setMaximumSize(QSize(16777215, 35));
        frame_4->setFrameShape(QFrame::StyledPanel);
        frame_4->setFrameShadow(QFrame::Raised);
        horizontalLayout_m9 = new QHBoxLayout(frame_4);
        horizontalLayout_m9->setSpacing(10);
        horizontalLayout_m9->setObjectName(QString::fromUtf8("horizontalLayout_m9"));
        horizontalLayout_m9->setContentsMargins(10, 0, 10, 0);
        label_12 = new QLabel(frame_4);
        label_12->setObjectName(QString::fromUtf8("label_12"));

        horizontalLayout_m9->addWidget(label_12);

        horizontalSpacer_10 = new QSpacerItem(124, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m9->addItem(horizontalSpacer_10);

        pushButton_ClearMacroLst = new QPushButton(frame_4);
        pushButton_ClearMacroLst->setObjectName(QString::fromUtf8("pushButton_ClearMacroLst"));
        pushButton_ClearMacroLst->setMinimumSize(QSize(20, 20));
        pushButton_ClearMacroLst->setMaximumSize(QSize(20, 20));
        pushButton_ClearMacroLst->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/macro/clearMacroDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/macro/clearMacroSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/macro/clearMacroSel.png);}"));

        horizontalLayout_m9->addWidget(pushButton_ClearMacroLst);

        pushButton_MoveUp = new QPushButton(frame_4);
        pushButton_MoveUp->setObjectName(QString::fromUtf8("pushButton_MoveUp"));
        pushButton_MoveUp->setMinimumSize(QSize(20, 20));
        pushButton_MoveUp->setMaximumSize(QSize(20, 20));
        pushButton_MoveUp->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/macro/moveUpDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/macro/moveUpSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/macro/moveUpSel.png);}"));

        horizontalLayout_m9->addWidget(pushButton_MoveUp);

        pushButton_MoveDown = new QPushButton(frame_4);
        pushButton_MoveDown->setObjectName(QString::fromUtf8("pushButton_MoveDown"));
        pushButton_MoveDown->setMinimumSize(QSize(20, 20));
        pushButton_MoveDown->setMaximumSize(QSize(20, 20));
        pushButton_MoveDown->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/macro/moveDownDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/macro/moveDownSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/macro/moveDownSel.png);}"));

        horizontalLayout_m9->addWidget(pushButton_MoveDown);


        verticalLayout_m13->addWidget(frame_4);

        frame_5 = new QFrame(frame_Center);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::StyledPanel);
        frame_5->setFrameShadow(QFrame::Raised);
        verticalLayout_m12 = new QVBoxLayout(frame_5);
        verticalLayout_m12->setSpacing(0);
        verticalLayout_m12->setObjectName(QString::fromUtf8("verticalLayout_m12"));
        verticalLayout_m12->setContentsMargins(3, 2, 3, 0);
        frame_11 = new QFrame(frame_5);
        frame_11->setObjectName(QString::fromUtf8("frame_11"));
        frame_11->setFrameShape(QFrame::StyledPanel);
        frame_11->setFrameShadow(QFrame::Raised);
        verticalLayout_m11 = new QVBoxLayout(frame_11);
        verticalLayout_m11->setSpacing(0);
        verticalLayout_m11->setObjectName(QString::fromUtf8("verticalLayout_m11"));
        verticalLayout_m11->setContentsMargins(0, 0, 0, 0);
        stackedWidget_2 = new QStackedWidget(frame_11);
        stackedWidget_2->setObjectName(QString::fromUtf8("stackedWidget_2"));
        page_catchList = new QWidget();
        page_catchList->setObjectName(QString::fromUtf8("page_catchList"));
        verticalLayout_m9 = new QVBoxLayout(page_catchList);
        verticalLayout_m9->setSpacing(6);
        verticalLayout_m9->setObjectName(QString::fromUtf8("verticalLayout_m9"));
        verticalLayout_m9->setContentsMargins(0, 0, 0, 0);
        widget_5 = new QWidget(page_catchList);
        widget_5->setObjectName(QString::fromUtf8("widget_5"));
        widget_5->setMinimumSize(QSize(300, 0));
        verticalLayout_m8 = new QVBoxLayout(widget_5);
        verticalLayout_m8->setSpacing(0);
        verticalLayout_m8->setObjectName(QString::fromUtf8("verticalLayout_m8"));
        verticalLayout_m8->setContentsMargins(0, 0, 0, 0);
        scrollArea_3 = new QScrollArea(widget_5);
        scrollArea_3->setObjectName(QString::fromUtf8("scrollArea_3"));
        scrollArea_3->setFocusPolicy(Qt::WheelFocus);
        scrollArea_3->setAutoFillBackground(false);
        scrollArea_3->setFrameShape(QFrame::NoFrame);
        scrollArea_3->setLineWidth(0);
        scrollArea_3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea_3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_3->setWidgetResizable(true);
        scrollAreaWidgetContents_3 = new QWidget();
        scrollAreaWidgetContents_3->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_3"));
        scrollAreaWidgetContents_3->setGeometry(QRect(0, 0, 300, 547));
        verticalLayout_20 = new QVBoxLayout(scrollAreaWidgetContents_3);
        verticalLayout_20->setSpacing(0);
        verticalLayout_20->setObjectName(QString::fromUtf8("verticalLayout_20"));
        verticalLayout_20->setContentsMargins(0, 0, 0, 0);
        verticalSpacer_11 = new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_20->addItem(verticalSpacer_11);

        scrollArea_3->setWidget(scrollAreaWidgetContents_3);

        verticalLayout_m8->addWidget(scrollArea_3);


        verticalLayout_m9->addWidget(widget_5);

        stackedWidget_2->addWidget(page_catchList);
        page_isEmpty = new QWidget();
        page_isEmpty->setObjectName(QString::fromUtf8("page_isEmpty"));
        verticalLayout_m10 = new QVBoxLayout(page_isEmpty);
        verticalLayout_m10->setSpacing(6);
        verticalLayout_m10->setObjectName(QString::fromUtf8("verticalLayout_m10"));
        verticalLayout_m10->setContentsMargins(11, 11, 11, 11);
        verticalSpacer_12 = new QSpacerItem(20, 237, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m10->addItem(verticalSpacer_12);

        label_14 = new QLabel(page_isEmpty);
        label_14->setObjectName(QString::fromUtf8("label_14"));
        label_14->setAlignment(Qt::AlignCenter);

        verticalLayout_m10->addWidget(label_14);

        verticalSpacer_13 = new QSpacerItem(20, 236, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m10->addItem(verticalSpacer_13);

        stackedWidget_2->addWidget(page_isEmpty);

        verticalLayout_m11->addWidget(stackedWidget_2);


        verticalLayout_m12->addWidget(frame_11);

        frame_12 = new QFrame(frame_5);
        frame_12->setObjectName(QString::fromUtf8("frame_12"));
        frame_12->setMaximumSize(QSize(16777215, 40));
        frame_12->setFrameShape(QFrame::StyledPanel);
        frame_12->setFrameShadow(QFrame::Raised);
        horizontalLayout_m10 = new QHBoxLayout(frame_12);
        horizontalLayout_m10->setSpacing(15);
        horizontalLayout_m10->setObjectName(QString::fromUtf8("horizontalLayout_m10"));
        horizontalLayout_m10->setContentsMargins(11, 11, 11, 11);
        horizontalSpacer_14 = new QSpacerItem(198, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m10->addItem(horizontalSpacer_14);

        pushButton_2 = new QPushButton(frame_12);
        pushButton_2->setObjectName(QString::fromUtf8("pushButton_2"));
        pushButton_2->setMinimumSize(QSize(18, 18));
        pushButton_2->setMaximumSize(QSize(18, 18));
        pushButton_2->setEnabled(false);
        pushButton_2->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/macro/timeDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/macro/timeSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/macro/timeSel.png);}"));

        horizontalLayout_m10->addWidget(pushButton_2);

        label_TotalTime = new QLabel(frame_12);
        label_TotalTime->setObjectName(QString::fromUtf8("label_TotalTime"));

        horizontalLayout_m10->addWidget(label_TotalTime);


        verticalLayout_m12->addWidget(frame_12);


        verticalLayout_m13->addWidget(frame_5);


        horizontalLayout_m22->addWidget(frame_Center);

        frame_Right = new QFrame(frame_2);
        frame_Right->setObjectName(QString::fromUtf8("frame_Right"));
        frame_Right->setFrameShape(QFrame::StyledPanel);
        frame_Right->setFrameShadow(QFrame::Raised);
        frame_Right->setLineWidth(0);
        verticalLayout_m28 = new QVBoxLayout(frame_Right);
        verticalLayout_m28->setSpacing(15);
        verticalLayout_m28->setObjectName(QString::fromUtf8("verticalLayout_m28"));
        verticalLayout_m28->setContentsMargins(0, 0, 0, 0);
        frame_6 = new QFrame(frame_Right);
        frame_6->setObjectName(QString::fromUtf8("frame_6"));
        frame_6->setFrameShape(QFrame::StyledPanel);
        frame_6->setFrameShadow(QFrame::Raised);
        verticalLayout_m19 = new QVBoxLayout(frame_6);
        verticalLayout_m19->setSpacing(0);
        verticalLayout_m19->setObjectName(QString::fromUtf8("verticalLayout_m19"));
        verticalLayout_m19->setContentsMargins(0, 0, 0, 0);
        frame_7 = new QFrame(frame_6);
        frame_7->setObjectName(QString::fromUtf8("frame_7"));
        frame_7->setMinimumSize(QSize(0, 34));
        frame_7->setMaximumSize(QSize(16777215, 34));
        frame_7->setFrameShape(QFrame::StyledPanel);
        frame_7->setFrameShadow(QFrame::Raised);
        horizontalLayout_m11 = new QHBoxLayout(frame_7);
        horizontalLayout_m11->setSpacing(15);
        horizontalLayout_m11->setObjectName(QString::fromUtf8("horizontalLayout_m11"));
        horizontalLayout_m11->setContentsMargins(10, 0, 10, 0);
        label_InsertMacro = new QLabel(frame_7);
        label_InsertMacro->setObjectName(QString::fromUtf8("label_InsertMacro"));

        horizontalLayout_m11->addWidget(label_InsertMacro);

        horizontalSpacer_15 = new QSpacerItem(189, 18, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m11->addItem(horizontalSpacer_15);


        verticalLayout_m19->addWidget(frame_7);

        frame_8 = new QFrame(frame_6);
        frame_8->setObjectName(QString::fromUtf8("frame_8"));
        frame_8->setFrameShape(QFrame::StyledPanel);
        frame_8->setFrameShadow(QFrame::Raised);
        verticalLayout_m18 = new QVBoxLayout(frame_8);
        verticalLayout_m18->setSpacing(0);
        verticalLayout_m18->setObjectName(QString::fromUtf8("verticalLayout_m18"));
        verticalLayout_m18->setContentsMargins(-1, 3, -1, 3);
        frame_16 = new QFrame(frame_8);
        frame_16->setObjectName(QString::fromUtf8("frame_16"));
        frame_16->setMinimumSize(QSize(0, 90));
        frame_16->setFrameShape(QFrame::StyledPanel);
        frame_16->setFrameShadow(QFrame::Raised);
        verticalLayout_m15 = new QVBoxLayout(frame_16);
        verticalLayout_m15->setSpacing(3);
        verticalLayout_m15->setObjectName(QString::fromUtf8("verticalLayout_m15"));
        verticalLayout_m15->setContentsMargins(3, 3, 3, 3);
        label_5 = new QLabel(frame_16);
        label_5->setObjectName(QString::fromUtf8("label_5"));
        label_5->setMaximumSize(QSize(16777215, 20));

        verticalLayout_m15->addWidget(label_5);

        frame_20 = new QFrame(frame_16);
        frame_20->setObjectName(QString::fromUtf8("frame_20"));
        frame_20->setMinimumSize(QSize(0, 40));
        frame_20->setFrameShape(QFrame::StyledPanel);
        frame_20->setFrameShadow(QFrame::Raised);
        verticalLayout_m14 = new QVBoxLayout(frame_20);
        verticalLayout_m14->setSpacing(4);
        verticalLayout_m14->setObjectName(QString::fromUtf8("verticalLayout_m14"));
        verticalLayout_m14->setContentsMargins(0, 0, 0, 0);
        radioButton_InsertAfter = new QRadioButton(frame_20);
        radioButton_InsertAfter->setObjectName(QString::fromUtf8("radioButton_InsertAfter"));
        radioButton_InsertAfter->setChecked(true);

        verticalLayout_m14->addWidget(radioButton_InsertAfter);

        radioButton_InsertBefore = new QRadioButton(frame_20);
        radioButton_InsertBefore->setObjectName(QString::fromUtf8("radioButton_InsertBefore"));

        verticalLayout_m14->addWidget(radioButton_InsertBefore);


        verticalLayout_m15->addWidget(frame_20);


        verticalLayout_m18->addWidget(frame_16);

        verticalSpacer_16 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m18->addItem(verticalSpacer_16);

        frame_17 = new QFrame(frame_8);
        frame_17->setObjectName(QString::fromUtf8("frame_17"));
        frame_17->setFrameShape(QFrame::StyledPanel);
        frame_17->setFrameShadow(QFrame::Raised);
        verticalLayout_m16 = new QVBoxLayout(frame_17);
        verticalLayout_m16->setSpacing(6);
        verticalLayout_m16->setObjectName(QString::fromUtf8("verticalLayout_m16"));
        verticalLayout_m16->setContentsMargins(3, 3, 3, 3);
        label_6 = new QLabel(frame_17);
        label_6->setObjectName(QString::fromUtf8("label_6"));

        verticalLayout_m16->addWidget(label_6);

        frame_21 = new QFrame(frame_17);
        frame_21->setObjectName(QString::fromUtf8("frame_21"));
        frame_21->setFrameShape(QFrame::StyledPanel);
        frame_21->setFrameShadow(QFrame::Raised);
        horizontalLayout_m12 = new QHBoxLayout(frame_21);
        horizontalLayout_m12->setSpacing(15);
        horizontalLayout_m12->setObjectName(QString::fromUtf8("horizontalLayout_m12"));
        horizontalLayout_m12->setContentsMargins(0, 0, 0, 0);
        radioButton_Key = new QRadioButton(frame_21);
        radioButton_Key->setObjectName(QString::fromUtf8("radioButton_Key"));
        radioButton_Key->setChecked(true);

        horizontalLayout_m12->addWidget(radioButton_Key);

        radioButton_Mouse = new QRadioButton(frame_21);
        radioButton_Mouse->setObjectName(QString::fromUtf8("radioButton_Mouse"));

        horizontalLayout_m12->addWidget(radioButton_Mouse);

        radioButton_Delay = new QRadioButton(frame_21);
        radioButton_Delay->setObjectName(QString::fromUtf8("radioButton_Delay"));

        horizontalLayout_m12->addWidget(radioButton_Delay);

        horizontalSpacer_17 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m12->addItem(horizontalSpacer_17);


        verticalLayout_m16->addWidget(frame_21);


        verticalLayout_m18->addWidget(frame_17);

        verticalSpacer_18 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m18->addItem(verticalSpacer_18);

        frame_18 = new QFrame(frame_8);
        frame_18->setObjectName(QString::fromUtf8("frame_18"));
        frame_18->setFrameShape(QFrame::StyledPanel);
        frame_18->setFrameShadow(QFrame::Raised);
        verticalLayout_m17 = new QVBoxLayout(frame_18);
        verticalLayout_m17->setSpacing(10);
        verticalLayout_m17->setObjectName(QString::fromUtf8("verticalLayout_m17"));
        verticalLayout_m17->setContentsMargins(3, 3, 3, 3);
        label_7 = new QLabel(frame_18);
        label_7->setObjectName(QString::fromUtf8("label_7"));

        verticalLayout_m17->addWidget(label_7);

        stackedWidget = new QStackedWidget(frame_18);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        stackedWidget->setMinimumSize(QSize(0, 26));
        page_Key = new QWidget();
        page_Key->setObjectName(QString::fromUtf8("page_Key"));
        horizontalLayout_m13 = new QHBoxLayout(page_Key);
        horizontalLayout_m13->setSpacing(6);
        horizontalLayout_m13->setObjectName(QString::fromUtf8("horizontalLayout_m13"));
        horizontalLayout_m13->setContentsMargins(0, 0, 0, 0);
        lineEdit_EnterKey = new QLineEdit(page_Key);
        lineEdit_EnterKey->setObjectName(QString::fromUtf8("lineEdit_EnterKey"));
        lineEdit_EnterKey->setMinimumSize(QSize(0, 26));
        lineEdit_EnterKey->setMaxLength(128);

        horizontalLayout_m13->addWidget(lineEdit_EnterKey);

        stackedWidget->addWidget(page_Key);
        page_Mouse = new QWidget();
        page_Mouse->setObjectName(QString::fromUtf8("page_Mouse"));
        horizontalLayout_m14 = new QHBoxLayout(page_Mouse);
        horizontalLayout_m14->setSpacing(0);
        horizontalLayout_m14->setObjectName(QString::fromUtf8("horizontalLayout_m14"));
        horizontalLayout_m14->setContentsMargins(0, 0, 0, 0);
        radioButton_MouseLeft = new QRadioButton(page_Mouse);
        radioButton_MouseLeft->setObjectName(QString::fromUtf8("radioButton_MouseLeft"));
        radioButton_MouseLeft->setChecked(true);

        horizontalLayout_m14->addWidget(radioButton_MouseLeft);

        horizontalSpacer_19 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m14->addItem(horizontalSpacer_19);

        radioButton_MouseCenter = new QRadioButton(page_Mouse);
        radioButton_MouseCenter->setObjectName(QString::fromUtf8("radioButton_MouseCenter"));

        horizontalLayout_m14->addWidget(radioButton_MouseCenter);

        horizontalSpacer_20 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m14->addItem(horizontalSpacer_20);

        radioButton_MouseRight = new QRadioButton(page_Mouse);
        radioButton_MouseRight->setObjectName(QString::fromUtf8("radioButton_MouseRight"));

        horizontalLayout_m14->addWidget(radioButton_MouseRight);

        stackedWidget->addWidget(page_Mouse);
        page_Delay = new QWidget();
        page_Delay->setObjectName(QString::fromUtf8("page_Delay"));
        horizontalLayout_m15 = new QHBoxLayout(page_Delay);
        horizontalLayout_m15->setSpacing(6);
        horizontalLayout_m15->setObjectName(QString::fromUtf8("horizontalLayout_m15"));
        horizontalLayout_m15->setContentsMargins(0, 0, 0, 0);
        lineEdit_EnterDelayNum = new QLineEdit(page_Delay);
        lineEdit_EnterDelayNum->setObjectName(QString::fromUtf8("lineEdit_EnterDelayNum"));
        lineEdit_EnterDelayNum->setMinimumSize(QSize(0, 26));
        lineEdit_EnterDelayNum->setLayoutDirection(Qt::LeftToRight);

        horizontalLayout_m15->addWidget(lineEdit_EnterDelayNum);

        label_8 = new QLabel(page_Delay);
        label_8->setObjectName(QString::fromUtf8("label_8"));

        horizontalLayout_m15->addWidget(label_8);

        stackedWidget->addWidget(page_Delay);

        verticalLayout_m17->addWidget(stackedWidget);


        verticalLayout_m18->addWidget(frame_18);

        verticalSpacer_21 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m18->addItem(verticalSpacer_21);

        frame_19 = new QFrame(frame_8);
        frame_19->setObjectName(QString::fromUtf8("frame_19"));
        frame_19->setFrameShape(QFrame::StyledPanel);
        frame_19->setFrameShadow(QFrame::Raised);
        horizontalLayout_m16 = new QHBoxLayout(frame_19);
        horizontalLayout_m16->setSpacing(6);
        horizontalLayout_m16->setObjectName(QString::fromUtf8("horizontalLayout_m16"));
        horizontalLayout_m16->setContentsMargins(-1, 9, -1, 6);
        pushButton_InsertMacro = new QPushButton(frame_19);
        pushButton_InsertMacro->setObjectName(QString::fromUtf8("pushButton_InsertMacro"));
        pushButton_InsertMacro->setMinimumSize(QSize(0, 33));

        horizontalLayout_m16->addWidget(pushButton_InsertMacro);


        verticalLayout_m18->addWidget(frame_19);

        verticalSpacer_22 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m18->addItem(verticalSpacer_22);

        verticalSpacer_23 = new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m18->addItem(verticalSpacer_23);


        verticalLayout_m19->addWidget(frame_8);


        verticalLayout_m28->addWidget(frame_6);

        frame_9 = new QFrame(frame_Right);
        frame_9->setObjectName(QString::fromUtf8("frame_9"));
        frame_9->setFrameShape(QFrame::StyledPanel);
        frame_9->setFrameShadow(QFrame::Raised);
        frame_9->setLineWidth(0);
        verticalLayout_m27 = new QVBoxLayout(frame_9);
        verticalLayout_m27->setSpacing(0);
        verticalLayout_m27->setObjectName(QString::fromUtf8("verticalLayout_m27"));
        verticalLayout_m27->setContentsMargins(0, 0, 0, 0);
        frame_10 = new QFrame(frame_9);
        frame_10->setObjectName(QString::fromUtf8("frame_10"));
        frame_10->setMinimumSize(QSize(0, 35));
        frame_10->setMaximumSize(QSize(16777215, 35));
        frame_10->setFrameShape(QFrame::StyledPanel);
        frame_10->setFrameShadow(QFrame::Raised);
        horizontalLayout_m17 = new QHBoxLayout(frame_10);
        horizontalLayout_m17->setSpacing(6);
        horizontalLayout_m17->setObjectName(QString::fromUtf8("horizontalLayout_m17"));
        horizontalLayout_m17->setContentsMargins(10, 6, -1, 6);
        label_Property = new QLabel(frame_10);
        label_Property->setObjectName(QString::fromUtf8("label_Property"));

        horizontalLayout_m17->addWidget(label_Property);

        horizontalSpacer_24 = new QSpacerItem(221, 18, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m17->addItem(horizontalSpacer_24);


        verticalLayout_m27->addWidget(frame_10);

        frame_13 = new QFrame(frame_9);
        frame_13->setObjectName(QString::fromUtf8("frame_13"));
        frame_13->setFrameShape(QFrame::StyledPanel);
        frame_13->setFrameShadow(QFrame::Raised);
        verticalLayout_m26 = new QVBoxLayout(frame_13);
        verticalLayout_m26->setSpacing(0);
        verticalLayout_m26->setObjectName(QString::fromUtf8("verticalLayout_m26"));
        verticalLayout_m26->setContentsMargins(-1, 3, -1, 3);
        frame_14 = new QFrame(frame_13);
        frame_14->setObjectName(QString::fromUtf8("frame_14"));
        frame_14->setFrameShape(QFrame::StyledPanel);
        frame_14->setFrameShadow(QFrame::Raised);
        verticalLayout_m20 = new QVBoxLayout(frame_14);
        verticalLayout_m20->setSpacing(8);
        verticalLayout_m20->setObjectName(QString::fromUtf8("verticalLayout_m20"));
        verticalLayout_m20->setContentsMargins(3, 3, 3, 3);
        label_2 = new QLabel(frame_14);
        label_2->setObjectName(QString::fromUtf8("label_2"));

        verticalLayout_m20->addWidget(label_2);

        frame_22 = new QFrame(frame_14);
        frame_22->setObjectName(QString::fromUtf8("frame_22"));
        frame_22->setFrameShape(QFrame::StyledPanel);
        frame_22->setFrameShadow(QFrame::Raised);
        horizontalLayout_m18 = new QHBoxLayout(frame_22);
        horizontalLayout_m18->setSpacing(6);
        horizontalLayout_m18->setObjectName(QString::fromUtf8("horizontalLayout_m18"));
        horizontalLayout_m18->setContentsMargins(0, 0, 0, 0);
        lineEdit_DelayNum = new QLineEdit(frame_22);
        lineEdit_DelayNum->setObjectName(QString::fromUtf8("lineEdit_DelayNum"));
        lineEdit_DelayNum->setMinimumSize(QSize(0, 26));

        horizontalLayout_m18->addWidget(lineEdit_DelayNum);

        label_9 = new QLabel(frame_22);
        label_9->setObjectName(QString::fromUtf8("label_9"));

        horizontalLayout_m18->addWidget(label_9);


        verticalLayout_m20->addWidget(frame_22);


        verticalLayout_m26->addWidget(frame_14);

        verticalSpacer_25 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m26->addItem(verticalSpacer_25);

        frame_15 = new QFrame(frame_13);
        frame_15->setObjectName(QString::fromUtf8("frame_15"));
        frame_15->setFrameShape(QFrame::StyledPanel);
        frame_15->setFrameShadow(QFrame::Raised);
        verticalLayout_m21 = new QVBoxLayout(frame_15);
        verticalLayout_m21->setSpacing(6);
        verticalLayout_m21->setObjectName(QString::fromUtf8("verticalLayout_m21"));
        verticalLayout_m21->setContentsMargins(3, 3, 3, 3);
        label_4 = new QLabel(frame_15);
        label_4->setObjectName(QString::fromUtf8("label_4"));

        verticalLayout_m21->addWidget(label_4);

        frame_30 = new QFrame(frame_15);
        frame_30->setObjectName(QString::fromUtf8("frame_30"));
        frame_30->setFrameShape(QFrame::StyledPanel);
        frame_30->setFrameShadow(QFrame::Raised);
        horizontalLayout_m19 = new QHBoxLayout(frame_30);
        horizontalLayout_m19->setSpacing(15);
        horizontalLayout_m19->setObjectName(QString::fromUtf8("horizontalLayout_m19"));
        horizontalLayout_m19->setContentsMargins(0, 0, 0, 0);
        radioButton_KeyboardEvent = new QRadioButton(frame_30);
        radioButton_KeyboardEvent->setObjectName(QString::fromUtf8("radioButton_KeyboardEvent"));
        radioButton_KeyboardEvent->setChecked(true);

        horizontalLayout_m19->addWidget(radioButton_KeyboardEvent);

        radioButton_MouseEvent = new QRadioButton(frame_30);
        radioButton_MouseEvent->setObjectName(QString::fromUtf8("radioButton_MouseEvent"));

        horizontalLayout_m19->addWidget(radioButton_MouseEvent);


        verticalLayout_m21->addWidget(frame_30);


        verticalLayout_m26->addWidget(frame_15);

        verticalSpacer_26 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m26->addItem(verticalSpacer_26);

        stackedWidget_Property = new QStackedWidget(frame_13);
        stackedWidget_Property->setObjectName(QString::fromUtf8("stackedWidget_Property"));
        page_1 = new QWidget();
        page_1->setObjectName(QString::fromUtf8("page_1"));
        verticalLayout_m23 = new QVBoxLayout(page_1);
        verticalLayout_m23->setSpacing(0);
        verticalLayout_m23->setObjectName(QString::fromUtf8("verticalLayout_m23"));
        verticalLayout_m23->setContentsMargins(0, 0, 0, 0);
        frame_23 = new QFrame(page_1);
        frame_23->setObjectName(QString::fromUtf8("frame_23"));
        frame_23->setFrameShape(QFrame::StyledPanel);
        frame_23->setFrameShadow(QFrame::Raised);
        verticalLayout_m22 = new QVBoxLayout(frame_23);
        verticalLayout_m22->setSpacing(4);
        verticalLayout_m22->setObjectName(QString::fromUtf8("verticalLayout_m22"));
        verticalLayout_m22->setContentsMargins(3, 3, 3, 3);
        label_3 = new QLabel(frame_23);
        label_3->setObjectName(QString::fromUtf8("label_3"));

        verticalLayout_m22->addWidget(label_3);

        lineEdit_PressKey = new QLineEdit(frame_23);
        lineEdit_PressKey->setObjectName(QString::fromUtf8("lineEdit_PressKey"));
        lineEdit_PressKey->setMinimumSize(QSize(0, 26));

        verticalLayout_m22->addWidget(lineEdit_PressKey);


        verticalLayout_m23->addWidget(frame_23);

        stackedWidget_Property->addWidget(page_1);
        page_2 = new QWidget();
        page_2->setObjectName(QString::fromUtf8("page_2"));
        verticalLayout_m25 = new QVBoxLayout(page_2);
        verticalLayout_m25->setSpacing(0);
        verticalLayout_m25->setObjectName(QString::fromUtf8("verticalLayout_m25"));
        verticalLayout_m25->setContentsMargins(0, 0, 0, 0);
        frame_31 = new QFrame(page_2);
        frame_31->setObjectName(QString::fromUtf8("frame_31"));
        frame_31->setFrameShape(QFrame::StyledPanel);
        frame_31->setFrameShadow(QFrame::Raised);
        verticalLayout_m24 = new QVBoxLayout(frame_31);
        verticalLayout_m24->setSpacing(0);
        verticalLayout_m24->setObjectName(QString::fromUtf8("verticalLayout_m24"));
        verticalLayout_m24->setContentsMargins(3, 3, 3, 3);
        label_13 = new QLabel(frame_31);
        label_13->setObjectName(QString::fromUtf8("label_13"));

        verticalLayout_m24->addWidget(label_13);

        frame_32 = new QFrame(frame_31);
        frame_32->setObjectName(QString::fromUtf8("frame_32"));
        frame_32->setMinimumSize(QSize(0, 30));
        frame_32->setFrameShape(QFrame::StyledPanel);
        frame_32->setFrameShadow(QFrame::Raised);
        horizontalLayout_m20 = new QHBoxLayout(frame_32);
        horizontalLayout_m20->setSpacing(0);
        horizontalLayout_m20->setObjectName(QString::fromUtf8("horizontalLayout_m20"));
        horizontalLayout_m20->setContentsMargins(0, 0, 0, 0);
        radioButton_1left = new QRadioButton(frame_32);
        radioButton_1left->setObjectName(QString::fromUtf8("radioButton_1left"));

        horizontalLayout_m20->addWidget(radioButton_1left);

        horizontalSpacer_27 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m20->addItem(horizontalSpacer_27);

        radioButton_2center = new QRadioButton(frame_32);
        radioButton_2center->setObjectName(QString::fromUtf8("radioButton_2center"));

        horizontalLayout_m20->addWidget(radioButton_2center);

        horizontalSpacer_28 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_m20->addItem(horizontalSpacer_28);

        radioButton_3right = new QRadioButton(frame_32);
        radioButton_3right->setObjectName(QString::fromUtf8("radioButton_3right"));

        horizontalLayout_m20->addWidget(radioButton_3right);


        verticalLayout_m24->addWidget(frame_32);


        verticalLayout_m25->addWidget(frame_31);

        stackedWidget_Property->addWidget(page_2);

        verticalLayout_m26->addWidget(stackedWidget_Property);

        verticalSpacer_29 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m26->addItem(verticalSpacer_29);

        frame_33 = new QFrame(frame_13);
        frame_33->setObjectName(QString::fromUtf8("frame_33"));
        frame_33->setFrameShape(QFrame::StyledPanel);
        frame_33->setFrameShadow(QFrame::Raised);
        horizontalLayout_m21 = new QHBoxLayout(frame_33);
        horizontalLayout_m21->setSpacing(6);
        horizontalLayout_m21->setObjectName(QString::fromUtf8("horizontalLayout_m21"));
        horizontalLayout_m21->setContentsMargins(-1, 6, -1, 6);
        pushButton_ModifyMacro = new QPushButton(frame_33);
        pushButton_ModifyMacro->setObjectName(QString::fromUtf8("pushButton_ModifyMacro"));
        pushButton_ModifyMacro->setMinimumSize(QSize(0, 33));

        horizontalLayout_m21->addWidget(pushButton_ModifyMacro);


        verticalLayout_m26->addWidget(frame_33);

        verticalSpacer_30 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_m26->addItem(verticalSpacer_30);


        verticalLayout_m27->addWidget(frame_13);


        verticalLayout_m28->addWidget(frame_9);


        horizontalLayout_m22->addWidget(frame_Right);


        verticalLayout_m29->addWidget(frame_2);


        verticalLayout->addWidget(frame_Bg);


        retranslateUi(DMacroPage);

        stackedWidget_2->setCurrentIndex(0);
        stackedWidget->setCurrentIndex(2);
        stackedWidget_Property->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DMacroPage);
    } // setupUi

    void retranslateUi(QDialog *DMacroPage)
    {
        DMacroPage->setWindowTitle(QCoreApplication::translate("DMacroPage", "DMacroPage", nullptr));
        label_Title->setText(QCoreApplication::translate("DMacroPage", "Macro Record", nullptr));
        pushButton_Close->setText(QString());
        label_MacroGroup->setText(QCoreApplication::translate("DMacroPage", "Macro Group", nullptr));
        pushButton_Import->setText(QString());
        pushButton_Add->setText(QString());
        label_10->setText(QCoreApplication::translate("DMacroPage", "Delay Setting", nullptr));
        radioButton_RecordDelay->setText(QCoreApplication::translate("DMacroPage", "Recording delay", nullptr));
        radioButton_NoDelay->setText(QCoreApplication::translate("DMacroPage", "No delay", nullptr));
        radioButton_DefaultDelay->setText(QCoreApplication::translate("DMacroPage", "Default delay", nullptr));
        lineEdit_DefaultDelayNum->setText(QCoreApplication::translate("DMacroPage", "100", nullptr));
        label_11->setText(QCoreApplication::translate("DMacroPage", "MS", nullptr));
        label->setText(QCoreApplication::translate("DMacroPage", "Record", nullptr));
        label_12->setText(QCoreApplication::translate("DMacroPage", "Event List", nullptr));
        pushButton_ClearMacroLst->setText(QString());
        pushButton_MoveUp->setText(QString());
        pushButton_MoveDown->setText(QString());
        label_14->setText(QCoreApplication::translate("DMacroPage", "Record is empty", nullptr));
        pushButton_2->setText(QString());
        label_TotalTime->setText(QCoreApplication::translate("DMacroPage", "0 MS", nullptr));
        label_InsertMacro->setText(QCoreApplication::translate("DMacroPage", "Insert Event", nullptr));
        label_5->setText(QCoreApplication::translate("DMacroPage", "Position", nullptr));
        radioButton_InsertAfter->setText(QCoreApplication::translate("DMacroPage", "Insert event after", nullptr));
        radioButton_InsertBefore->setText(QCoreApplication::translate("DMacroPage", "Insert event before", nullptr));
        label_6->setText(QCoreApplication::translate("DMacroPage", "Event", nullptr));
        radioButton_Key->setText(QCoreApplication::translate("DMacroPage", "Keyboard Event", nullptr));
        radioButton_Mouse->setText(QCoreApplication::translate("DMacroPage", "Mouse Event", nullptr));
        radioButton_Delay->setText(QCoreApplication::translate("DMacroPage", "Delay", nullptr));
        label_7->setText(QCoreApplication::translate("DMacroPage", "Operate", nullptr));
        lineEdit_EnterKey->setPlaceholderText(QCoreApplication::translate("DMacroPage", "Please enter a key", nullptr));
        radioButton_MouseLeft->setText(QCoreApplication::translate("DMacroPage", "Left Click", nullptr));
        radioButton_MouseCenter->setText(QCoreApplication::translate("DMacroPage", "Center Click", nullptr));
        radioButton_MouseRight->setText(QCoreApplication::translate("DMacroPage", "Right Click", nullptr));
        lineEdit_EnterDelayNum->setText(QString());
        lineEdit_EnterDelayNum->setPlaceholderText(QCoreApplication::translate("DMacroPage", "Please enter delay number", nullptr));
        label_8->setText(QCoreApplication::translate("DMacroPage", "MS", nullptr));
        pushButton_InsertMacro->setText(QCoreApplication::translate("DMacroPage", "Insert", nullptr));
        label_Property->setText(QCoreApplication::translate("DMacroPage", "Property", nullptr));
        label_2->setText(QCoreApplication::translate("DMacroPage", "Delay", nullptr));
        lineEdit_DelayNum->setPlaceholderText(QCoreApplication::translate("DMacroPage", "0", nullptr));
        label_9->setText(QCoreApplication::translate("DMacroPage", "MS", nullptr));
        label_4->setText(QCoreApplication::translate("DMacroPage", "Event", nullptr));
        radioButton_KeyboardEvent->setText(QCoreApplication::translate("DMacroPage", "Keyboard Event", nullptr));
        radioButton_MouseEvent->setText(QCoreApplication::translate("DMacroPage", "Mouse Event", nullptr));
        label_3->setText(QCoreApplication::translate("DMacroPage", "Press Key", nullptr));
        lineEdit_PressKey->setPlaceholderText(QCoreApplication::translate("DMacroPage", "Please enter a key", nullptr));
        label_13->setText(QCoreApplication::translate("DMacroPage", "Mouse", nullptr));
        radioButton_1left->setText(QCoreApplication::translate("DMacroPage", "Left Click", nullptr));
        radioButton_2center->setText(QCoreApplication::translate("DMacroPage", "Center Click", nullptr));
        radioButton_3right->setText(QCoreApplication::translate("DMacroPage", "Right Click", nullptr));
        pushButton_ModifyMacro->setText(QCoreApplication::translate("DMacroPage", "Modify", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DMacroPage: public Ui_DMacroPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DMACROPAGE_H
