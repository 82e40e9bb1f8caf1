/********************************************************************************
** Form generated from reading UI file 'DDeviceListItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DDEVICELISTITEM_H
#define UI_DDEVICELISTITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DDeviceListItem
{
public:
    QVBoxLayout *verticalLayout_2;
    QFrame *frame;
    QVBoxLayout *verticalLayout;
    QFrame *frame_DeviceImageBg;
    QHBoxLayout *horizontalLayout;
    QLabel *label_DeviceImage;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_3;
    QLabel *label_ProductName;
    QLabel *label_DeviceName;

    void setupUi(QWidget *DDeviceListItem)
    {
        if (DDeviceListItem->objectName().isEmpty())
            DDeviceListItem->setObjectName(QString::fromUtf8("DDeviceListItem"));
        DDeviceListItem->resize(278, 134);
        verticalLayout_2 = new QVBoxLayout(DDeviceListItem);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(DDeviceListItem);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        verticalLayout = new QVBoxLayout(frame);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_DeviceImageBg = new QFrame(frame);
        frame_DeviceImageBg->setObjectName(QString::fromUtf8("frame_DeviceImageBg"));
        frame_DeviceImageBg->setFrameShape(QFrame::StyledPanel);
        frame_DeviceImageBg->setFrameShadow(QFrame::Raised);
        horizontalLayout = new QHBoxLayout(frame_DeviceImageBg);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        label_DeviceImage = new QLabel(frame_DeviceImageBg);
        label_DeviceImage->setObjectName(QString::fromUtf8("label_DeviceImage"));
        label_DeviceImage->setMinimumSize(QSize(10, 0));
        label_DeviceImage->setAlignment(Qt::AlignCenter);

        horizontalLayout->addWidget(label_DeviceImage);


        verticalLayout->addWidget(frame_DeviceImageBg);

        frame_3 = new QFrame(frame);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setMaximumSize(QSize(16777215, 45));
        frame_3->setFrameShape(QFrame::StyledPanel);
        frame_3->setFrameShadow(QFrame::Raised);
        verticalLayout_3 = new QVBoxLayout(frame_3);
        verticalLayout_3->setSpacing(2);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 0, 0, 2);
        label_ProductName = new QLabel(frame_3);
        label_ProductName->setObjectName(QString::fromUtf8("label_ProductName"));
        label_ProductName->setAlignment(Qt::AlignCenter);

        verticalLayout_3->addWidget(label_ProductName);

        label_DeviceName = new QLabel(frame_3);
        label_DeviceName->setObjectName(QString::fromUtf8("label_DeviceName"));
        label_DeviceName->setAlignment(Qt::AlignCenter);

        verticalLayout_3->addWidget(label_DeviceName);


        verticalLayout->addWidget(frame_3);


        verticalLayout_2->addWidget(frame);


        retranslateUi(DDeviceListItem);

        QMetaObject::connectSlotsByName(DDeviceListItem);
    } // setupUi

    void retranslateUi(QWidget *DDeviceListItem)
    {
        DDeviceListItem->setWindowTitle(QCoreApplication::translate("DDeviceListItem", "DDeviceListItem", nullptr));
        label_DeviceImage->setText(QString());
        label_ProductName->setText(QCoreApplication::translate("DDeviceListItem", "FL", nullptr));
        label_DeviceName->setText(QCoreApplication::translate("DDeviceListItem", "ZEBLIN888", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DDeviceListItem: public Ui_DDeviceListItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DDEVICELISTITEM_H
