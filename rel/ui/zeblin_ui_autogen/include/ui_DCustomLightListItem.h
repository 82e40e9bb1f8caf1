/********************************************************************************
** Form generated from reading UI file 'DCustomLightListItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DCUSTOMLIGHTLISTITEM_H
#define UI_DCUSTOMLIGHTLISTITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DCustomLightListItem
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_5;
    QHBoxLayout *horizontalLayout_7;
    QStackedWidget *stackedWidget;
    QWidget *page_Default;
    QHBoxLayout *horizontalLayout_2;
    QCheckBox *checkBox;
    QFrame *frame;
    QVBoxLayout *verticalLayout;
    QLabel *label_CustomItemName;
    QPushButton *pushButton_CustomOperate;
    QWidget *page_ModifyName;
    QHBoxLayout *horizontalLayout_4;
    QFrame *frame_3888;
    QHBoxLayout *horizontalLayout_5;
    QLineEdit *lineEdit_CustomItemName;
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_6;
    QPushButton *pushButton_Save;
    QPushButton *pushButton_Cancel;

    void setupUi(QWidget *DCustomLightListItem)
    {
        if (DCustomLightListItem->objectName().isEmpty())
            DCustomLightListItem->setObjectName(QString::fromUtf8("DCustomLightListItem"));
        DCustomLightListItem->resize(367, 33);
        DCustomLightListItem->setMinimumSize(QSize(0, 33));
        horizontalLayout = new QHBoxLayout(DCustomLightListItem);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_5 = new QFrame(DCustomLightListItem);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::StyledPanel);
        frame_5->setFrameShadow(QFrame::Raised);
        frame_5->setStyleSheet(QString::fromUtf8("#frame_5{border: none; border-bottom: 0px solid #323232;}\n"
"#frame_5:hover{background-color: rgb(31,32,54);}"));
        horizontalLayout_7 = new QHBoxLayout(frame_5);
        horizontalLayout_7->setSpacing(0);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
        stackedWidget = new QStackedWidget(frame_5);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        page_Default = new QWidget();
        page_Default->setObjectName(QString::fromUtf8("page_Default"));
        page_Default->setStyleSheet(QString::fromUtf8("QCheckBox{color: rgb(175,175,175); font: 75 12pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QCheckBox:checked{color: rgb(255,49,53);}\n"
"QCheckBox::indicator{width: 13px; height: 13px;}\n"
"QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
"QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}\n"
"#pushButton_CustomOperate{border-image: url(:/images/publicIco/dianDef.png);}\n"
"#pushButton_CustomOperate:hover, #pushButton_CustomOperate:pressed{border-image: url(:/images/publicIco/dianSel.png);}"));
        horizontalLayout_2 = new QHBoxLayout(page_Default);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(6, 3, 0, 3);
        checkBox = new QCheckBox(page_Default);
        checkBox->setObjectName(QString::fromUtf8("checkBox"));
        checkBox->setMinimumSize(QSize(13, 13));
        checkBox->setMaximumSize(QSize(13, 16777215));

        horizontalLayout_2->addWidget(checkBox);

        frame = new QFrame(page_Default);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        verticalLayout = new QVBoxLayout(frame);
        verticalLayout->setSpacing(3);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 3, 0, 3);
        label_CustomItemName = new QLabel(frame);
        label_CustomItemName->setObjectName(QString::fromUtf8("label_CustomItemName"));
        label_CustomItemName->setMaximumSize(QSize(16777215, 18));
        label_CustomItemName->setStyleSheet(QString::fromUtf8("QLabel#label_CustomItemName{color: rgb(175,175,175); font: 75 9pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));

        verticalLayout->addWidget(label_CustomItemName);


        horizontalLayout_2->addWidget(frame);

        pushButton_CustomOperate = new QPushButton(page_Default);
        pushButton_CustomOperate->setObjectName(QString::fromUtf8("pushButton_CustomOperate"));
        pushButton_CustomOperate->setMinimumSize(QSize(22, 18));
        pushButton_CustomOperate->setMaximumSize(QSize(22, 16777215));

        horizontalLayout_2->addWidget(pushButton_CustomOperate);

        stackedWidget->addWidget(page_Default);
        page_ModifyName = new QWidget();
        page_ModifyName->setObjectName(QString::fromUtf8("page_ModifyName"));
        horizontalLayout_4 = new QHBoxLayout(page_ModifyName);
        horizontalLayout_4->setSpacing(0);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalLayout_4->setContentsMargins(0, 3, 0, 3);
        frame_3888 = new QFrame(page_ModifyName);
        frame_3888->setObjectName(QString::fromUtf8("frame_3888"));
        frame_3888->setFrameShape(QFrame::StyledPanel);
        frame_3888->setFrameShadow(QFrame::Raised);
        horizontalLayout_5 = new QHBoxLayout(frame_3888);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(6, 0, 0, 0);
        lineEdit_CustomItemName = new QLineEdit(frame_3888);
        lineEdit_CustomItemName->setObjectName(QString::fromUtf8("lineEdit_CustomItemName"));
        lineEdit_CustomItemName->setMinimumSize(QSize(0, 18));
        lineEdit_CustomItemName->setStyleSheet(QString::fromUtf8("QLineEdit{color: rgb(175,175,175); font: 75 9pt \"\345\276\256\350\275\257\351\233\205\351\273\221\"; background-color: rgb(26,27,49); border: 1px solid rgb(175,175,175);}\n"
"QLineEdit:hover, QLineEdit:pressed{border: 1px solid rgb(255,143,31);}"));

        horizontalLayout_5->addWidget(lineEdit_CustomItemName);


        horizontalLayout_4->addWidget(frame_3888);

        frame_4 = new QFrame(page_ModifyName);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setFrameShape(QFrame::StyledPanel);
        frame_4->setFrameShadow(QFrame::Raised);
        horizontalLayout_6 = new QHBoxLayout(frame_4);
        horizontalLayout_6->setSpacing(6);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(6, 0, 6, 0);
        pushButton_Save = new QPushButton(frame_4);
        pushButton_Save->setObjectName(QString::fromUtf8("pushButton_Save"));
        pushButton_Save->setMinimumSize(QSize(18, 18));
        pushButton_Save->setMaximumSize(QSize(18, 18));
        pushButton_Save->setStyleSheet(QString::fromUtf8("#pushButton_Save{border-image: url(:/images/macro/sureDef.png);}\n"
"#pushButton_Save:hover, #pushButton_Save:pressed{border-image: url(:/images/macro/sureSel.png);}"));

        horizontalLayout_6->addWidget(pushButton_Save);

        pushButton_Cancel = new QPushButton(frame_4);
        pushButton_Cancel->setObjectName(QString::fromUtf8("pushButton_Cancel"));
        pushButton_Cancel->setMinimumSize(QSize(18, 18));
        pushButton_Cancel->setMaximumSize(QSize(18, 18));
        pushButton_Cancel->setStyleSheet(QString::fromUtf8("#pushButton_Cancel{border-image: url(:/images/macro/cancelDef.png);}\n"
"#pushButton_Cancel:hover, #pushButton_Cancel:pressed{border-image: url(:/images/macro/cancelSel.png);}"));

        horizontalLayout_6->addWidget(pushButton_Cancel);


        horizontalLayout_4->addWidget(frame_4);

        stackedWidget->addWidget(page_ModifyName);

        horizontalLayout_7->addWidget(stackedWidget);


        horizontalLayout->addWidget(frame_5);


        retranslateUi(DCustomLightListItem);

        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DCustomLightListItem);
    } // setupUi

    void retranslateUi(QWidget *DCustomLightListItem)
    {
        DCustomLightListItem->setWindowTitle(QCoreApplication::translate("DCustomLightListItem", "Form", nullptr));
        checkBox->setText(QString());
        label_CustomItemName->setText(QCoreApplication::translate("DCustomLightListItem", "Custom Light Item", nullptr));
        pushButton_CustomOperate->setText(QString());
        pushButton_Save->setText(QString());
        pushButton_Cancel->setText(QString());
    } // retranslateUi

};

namespace Ui {
    class DCustomLightListItem: public Ui_DCustomLightListItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DCUSTOMLIGHTLISTITEM_H
