/********************************************************************************
** Form generated from reading UI file 'UpdateFirmwareInfoItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_UPDATEFIRMWAREINFOITEM_H
#define UI_UPDATEFIRMWAREINFOITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_UpdateFirmwareInfoItem
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_Bg110;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame_Left;
    QHBoxLayout *horizontalLayout_3;
    QFrame *frame;
    QVBoxLayout *verticalLayout_2;
    QLabel *label;
    QLabel *label_2;
    QFrame *frame_2;
    QVBoxLayout *verticalLayout_3;
    QLabel *label_HidLikeName;
    QLabel *label_OldVer;
    QFrame *frame_Center;
    QHBoxLayout *horizontalLayout_7;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_4;
    QLabel *label_3;
    QLabel *label_5;
    QFrame *frame_4;
    QVBoxLayout *verticalLayout_5;
    QFrame *frame_5;
    QHBoxLayout *horizontalLayout_4;
    QProgressBar *progressBar;
    QLabel *label_ProgressNum;
    QLabel *label_NewVer;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_Right;
    QVBoxLayout *verticalLayout;
    QStackedWidget *stackedWidget;
    QWidget *page_1;
    QHBoxLayout *horizontalLayout_5;
    QPushButton *pushButton_Update;
    QWidget *page_2;
    QHBoxLayout *horizontalLayout_6;
    QLabel *label_SuccessfulTip;

    void setupUi(QWidget *UpdateFirmwareInfoItem)
    {
        if (UpdateFirmwareInfoItem->objectName().isEmpty())
            UpdateFirmwareInfoItem->setObjectName(QString::fromUtf8("UpdateFirmwareInfoItem"));
        UpdateFirmwareInfoItem->resize(730, 70);
        horizontalLayout = new QHBoxLayout(UpdateFirmwareInfoItem);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg110 = new QFrame(UpdateFirmwareInfoItem);
        frame_Bg110->setObjectName(QString::fromUtf8("frame_Bg110"));
        frame_Bg110->setMinimumSize(QSize(0, 70));
        frame_Bg110->setMaximumSize(QSize(16777215, 70));
        frame_Bg110->setFrameShape(QFrame::NoFrame);
        horizontalLayout_2 = new QHBoxLayout(frame_Bg110);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(-1, 0, -1, 0);
        frame_Left = new QFrame(frame_Bg110);
        frame_Left->setObjectName(QString::fromUtf8("frame_Left"));
        frame_Left->setFrameShape(QFrame::NoFrame);
        horizontalLayout_3 = new QHBoxLayout(frame_Left);
        horizontalLayout_3->setSpacing(2);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(frame_Left);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        verticalLayout_2 = new QVBoxLayout(frame);
        verticalLayout_2->setSpacing(3);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 9, 0, 9);
        label = new QLabel(frame);
        label->setObjectName(QString::fromUtf8("label"));
        label->setAlignment(Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter);

        verticalLayout_2->addWidget(label);

        label_2 = new QLabel(frame);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setAlignment(Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter);

        verticalLayout_2->addWidget(label_2);


        horizontalLayout_3->addWidget(frame);

        frame_2 = new QFrame(frame_Left);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::NoFrame);
        verticalLayout_3 = new QVBoxLayout(frame_2);
        verticalLayout_3->setSpacing(3);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 2, 0, 2);
        label_HidLikeName = new QLabel(frame_2);
        label_HidLikeName->setObjectName(QString::fromUtf8("label_HidLikeName"));
        label_HidLikeName->setMinimumSize(QSize(165, 0));

        verticalLayout_3->addWidget(label_HidLikeName);

        label_OldVer = new QLabel(frame_2);
        label_OldVer->setObjectName(QString::fromUtf8("label_OldVer"));

        verticalLayout_3->addWidget(label_OldVer);


        horizontalLayout_3->addWidget(frame_2);


        horizontalLayout_2->addWidget(frame_Left);

        frame_Center = new QFrame(frame_Bg110);
        frame_Center->setObjectName(QString::fromUtf8("frame_Center"));
        frame_Center->setMinimumSize(QSize(300, 0));
        frame_Center->setFrameShape(QFrame::NoFrame);
        horizontalLayout_7 = new QHBoxLayout(frame_Center);
        horizontalLayout_7->setSpacing(2);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
        frame_3 = new QFrame(frame_Center);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::NoFrame);
        verticalLayout_4 = new QVBoxLayout(frame_3);
        verticalLayout_4->setSpacing(3);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(0, 9, 0, 9);
        label_3 = new QLabel(frame_3);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setAlignment(Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter);

        verticalLayout_4->addWidget(label_3);

        label_5 = new QLabel(frame_3);
        label_5->setObjectName(QString::fromUtf8("label_5"));
        label_5->setAlignment(Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter);

        verticalLayout_4->addWidget(label_5);


        horizontalLayout_7->addWidget(frame_3);

        frame_4 = new QFrame(frame_Center);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setFrameShape(QFrame::NoFrame);
        verticalLayout_5 = new QVBoxLayout(frame_4);
        verticalLayout_5->setSpacing(3);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        verticalLayout_5->setContentsMargins(0, 9, 0, 6);
        frame_5 = new QFrame(frame_4);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::NoFrame);
        horizontalLayout_4 = new QHBoxLayout(frame_5);
        horizontalLayout_4->setSpacing(3);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
        progressBar = new QProgressBar(frame_5);
        progressBar->setObjectName(QString::fromUtf8("progressBar"));
        progressBar->setMinimumSize(QSize(0, 18));
        progressBar->setMaximumSize(QSize(16777215, 18));
        progressBar->setMaximum(100);
        progressBar->setValue(0);
        progressBar->setTextVisible(false);

        horizontalLayout_4->addWidget(progressBar);

        label_ProgressNum = new QLabel(frame_5);
        label_ProgressNum->setObjectName(QString::fromUtf8("label_ProgressNum"));
        label_ProgressNum->setMinimumSize(QSize(50, 0));
        label_ProgressNum->setMaximumSize(QSize(50, 16777215));

        horizontalLayout_4->addWidget(label_ProgressNum);


        verticalLayout_5->addWidget(frame_5);

        label_NewVer = new QLabel(frame_4);
        label_NewVer->setObjectName(QString::fromUtf8("label_NewVer"));

        verticalLayout_5->addWidget(label_NewVer);


        horizontalLayout_7->addWidget(frame_4);


        horizontalLayout_2->addWidget(frame_Center);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_2->addItem(horizontalSpacer);

        frame_Right = new QFrame(frame_Bg110);
        frame_Right->setObjectName(QString::fromUtf8("frame_Right"));
        frame_Right->setFrameShape(QFrame::NoFrame);
        verticalLayout = new QVBoxLayout(frame_Right);
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 0, 3, 0);
        stackedWidget = new QStackedWidget(frame_Right);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        page_1 = new QWidget();
        page_1->setObjectName(QString::fromUtf8("page_1"));
        horizontalLayout_5 = new QHBoxLayout(page_1);
        horizontalLayout_5->setSpacing(6);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
        pushButton_Update = new QPushButton(page_1);
        pushButton_Update->setObjectName(QString::fromUtf8("pushButton_Update"));
        pushButton_Update->setMinimumSize(QSize(110, 30));
        pushButton_Update->setMaximumSize(QSize(110, 16777215));

        horizontalLayout_5->addWidget(pushButton_Update);

        stackedWidget->addWidget(page_1);
        page_2 = new QWidget();
        page_2->setObjectName(QString::fromUtf8("page_2"));
        horizontalLayout_6 = new QHBoxLayout(page_2);
        horizontalLayout_6->setSpacing(6);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        label_SuccessfulTip = new QLabel(page_2);
        label_SuccessfulTip->setObjectName(QString::fromUtf8("label_SuccessfulTip"));
        label_SuccessfulTip->setMinimumSize(QSize(50, 0));
        label_SuccessfulTip->setAlignment(Qt::AlignCenter);

        horizontalLayout_6->addWidget(label_SuccessfulTip);

        stackedWidget->addWidget(page_2);

        verticalLayout->addWidget(stackedWidget);


        horizontalLayout_2->addWidget(frame_Right);


        horizontalLayout->addWidget(frame_Bg110);


        retranslateUi(UpdateFirmwareInfoItem);

        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(UpdateFirmwareInfoItem);
    } // setupUi

    void retranslateUi(QWidget *UpdateFirmwareInfoItem)
    {
        UpdateFirmwareInfoItem->setWindowTitle(QCoreApplication::translate("UpdateFirmwareInfoItem", "UpdateFirmwareInfoItem", nullptr));
        label->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "Product name:", nullptr));
        label_2->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "Current version:", nullptr));
        label_HidLikeName->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "Default LikeName", nullptr));
        label_OldVer->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "V1.00.00", nullptr));
        label_3->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "Update progress:", nullptr));
        label_5->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "New version:", nullptr));
        label_ProgressNum->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "100%", nullptr));
        label_NewVer->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "V1.00.11", nullptr));
        pushButton_Update->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "Update", nullptr));
        label_SuccessfulTip->setText(QCoreApplication::translate("UpdateFirmwareInfoItem", "Complete", nullptr));
    } // retranslateUi

};

namespace Ui {
    class UpdateFirmwareInfoItem: public Ui_UpdateFirmwareInfoItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_UPDATEFIRMWAREINFOITEM_H
