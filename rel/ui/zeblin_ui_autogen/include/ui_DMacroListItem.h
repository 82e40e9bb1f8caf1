/********************************************************************************
** Form generated from reading UI file 'DMacroListItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DMACROLISTITEM_H
#define UI_DMACROLISTITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DMacroListItem
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_5;
    QHBoxLayout *horizontalLayout_7;
    QStackedWidget *stackedWidget;
    QWidget *page_Default;
    QHBoxLayout *horizontalLayout_m1;
    QFrame *frame;
    QVBoxLayout *verticalLayout_m1;
    QLabel *label_MacroName;
    QPushButton *pushButton_MacroOperate;
    QWidget *page_ModifyName;
    QHBoxLayout *horizontalLayout_m2;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_5;
    QLineEdit *lineEdit_MacroName;
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_6;
    QPushButton *pushButton_Save;
    QPushButton *pushButton_Cancel;

    void setupUi(QWidget *DMacroListItem)
    {
        if (DMacroListItem->objectName().isEmpty())
            DMacroListItem->setObjectName(QString::fromUtf8("DMacroListItem"));
        DMacroListItem->resize(726, 45);
        DMacroListItem->setMinimumSize(QSize(0, 45));
        DMacroListItem->setMaximumSize(QSize(16777215, 45));
        horizontalLayout = new QHBoxLayout(DMacroListItem);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_5 = new QFrame(DMacroListItem);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::StyledPanel);
        frame_5->setFrameShadow(QFrame::Raised);
        horizontalLayout_7 = new QHBoxLayout(frame_5);
        horizontalLayout_7->setSpacing(0);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
        stackedWidget = new QStackedWidget(frame_5);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        page_Default = new QWidget();
        page_Default->setObjectName(QString::fromUtf8("page_Default"));
        horizontalLayout_m1 = new QHBoxLayout(page_Default);
        horizontalLayout_m1->setObjectName(QString::fromUtf8("horizontalLayout_m1"));
        horizontalLayout_m1->setContentsMargins(0, 3, 0, 3);
        frame = new QFrame(page_Default);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        verticalLayout_m1 = new QVBoxLayout(frame);
        verticalLayout_m1->setSpacing(3);
        verticalLayout_m1->setObjectName(QString::fromUtf8("verticalLayout_m1"));
        verticalLayout_m1->setContentsMargins(10, 3, -1, 3);
        label_MacroName = new QLabel(frame);
        label_MacroName->setObjectName(QString::fromUtf8("label_MacroName"));

        verticalLayout_m1->addWidget(label_MacroName);


        horizontalLayout_m1->addWidget(frame);

        pushButton_MacroOperate = new QPushButton(page_Default);
        pushButton_MacroOperate->setObjectName(QString::fromUtf8("pushButton_MacroOperate"));
        pushButton_MacroOperate->setMinimumSize(QSize(30, 35));
        pushButton_MacroOperate->setMaximumSize(QSize(35, 16777215));

        horizontalLayout_m1->addWidget(pushButton_MacroOperate);

        stackedWidget->addWidget(page_Default);
        page_ModifyName = new QWidget();
        page_ModifyName->setObjectName(QString::fromUtf8("page_ModifyName"));
        horizontalLayout_m2 = new QHBoxLayout(page_ModifyName);
        horizontalLayout_m2->setSpacing(9);
        horizontalLayout_m2->setObjectName(QString::fromUtf8("horizontalLayout_m2"));
        horizontalLayout_m2->setContentsMargins(0, 3, 0, 3);
        frame_3 = new QFrame(page_ModifyName);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::NoFrame);
        horizontalLayout_5 = new QHBoxLayout(frame_3);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(10, 0, -1, 0);
        lineEdit_MacroName = new QLineEdit(frame_3);
        lineEdit_MacroName->setObjectName(QString::fromUtf8("lineEdit_MacroName"));
        lineEdit_MacroName->setMinimumSize(QSize(0, 22));

        horizontalLayout_5->addWidget(lineEdit_MacroName);


        horizontalLayout_m2->addWidget(frame_3);

        frame_4 = new QFrame(page_ModifyName);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setFrameShape(QFrame::NoFrame);
        horizontalLayout_6 = new QHBoxLayout(frame_4);
        horizontalLayout_6->setSpacing(10);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(-1, 0, 6, 0);
        pushButton_Save = new QPushButton(frame_4);
        pushButton_Save->setObjectName(QString::fromUtf8("pushButton_Save"));
        pushButton_Save->setMinimumSize(QSize(20, 20));
        pushButton_Save->setMaximumSize(QSize(20, 20));

        horizontalLayout_6->addWidget(pushButton_Save);

        pushButton_Cancel = new QPushButton(frame_4);
        pushButton_Cancel->setObjectName(QString::fromUtf8("pushButton_Cancel"));
        pushButton_Cancel->setMinimumSize(QSize(20, 20));
        pushButton_Cancel->setMaximumSize(QSize(20, 20));

        horizontalLayout_6->addWidget(pushButton_Cancel);


        horizontalLayout_m2->addWidget(frame_4);

        stackedWidget->addWidget(page_ModifyName);

        horizontalLayout_7->addWidget(stackedWidget);


        horizontalLayout->addWidget(frame_5);


        retranslateUi(DMacroListItem);

        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DMacroListItem);
    } // setupUi

    void retranslateUi(QWidget *DMacroListItem)
    {
        DMacroListItem->setWindowTitle(QCoreApplication::translate("DMacroListItem", "Form", nullptr));
        label_MacroName->setText(QCoreApplication::translate("DMacroListItem", "Macro01", nullptr));
        pushButton_MacroOperate->setText(QString());
        pushButton_Save->setText(QString());
        pushButton_Cancel->setText(QString());
    } // retranslateUi

};

namespace Ui {
    class DMacroListItem: public Ui_DMacroListItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DMACROLISTITEM_H
