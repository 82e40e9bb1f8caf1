/********************************************************************************
** Form generated from reading UI file 'keyboardImageFrameItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_KEYBOARDIMAGEFRAMEITEM_H
#define UI_KEYBOARDIMAGEFRAMEITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_keyboardImageFrameItem
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;

    void setupUi(QWidget *keyboardImageFrameItem)
    {
        if (keyboardImageFrameItem->objectName().isEmpty())
            keyboardImageFrameItem->setObjectName(QString::fromUtf8("keyboardImageFrameItem"));
        keyboardImageFrameItem->resize(661, 301);
        horizontalLayout = new QHBoxLayout(keyboardImageFrameItem);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(10, 10, 10, 10);
        frame = new QFrame(keyboardImageFrameItem);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout_2 = new QHBoxLayout(frame);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

        horizontalLayout->addWidget(frame);


        retranslateUi(keyboardImageFrameItem);

        QMetaObject::connectSlotsByName(keyboardImageFrameItem);
    } // setupUi

    void retranslateUi(QWidget *keyboardImageFrameItem)
    {
        keyboardImageFrameItem->setWindowTitle(QCoreApplication::translate("keyboardImageFrameItem", "keyboardImageFrameItem", nullptr));
    } // retranslateUi

};

namespace Ui {
    class keyboardImageFrameItem: public Ui_keyboardImageFrameItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_KEYBOARDIMAGEFRAMEITEM_H
