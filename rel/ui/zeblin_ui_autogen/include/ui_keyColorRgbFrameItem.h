/********************************************************************************
** Form generated from reading UI file 'keyColorRgbFrameItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_KEYCOLORRGBFRAMEITEM_H
#define UI_KEYCOLORRGBFRAMEITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_keyColorRgbFrameItem
{
public:

    void setupUi(QWidget *keyColorRgbFrameItem)
    {
        if (keyColorRgbFrameItem->objectName().isEmpty())
            keyColorRgbFrameItem->setObjectName(QString::fromUtf8("keyColorRgbFrameItem"));
        keyColorRgbFrameItem->resize(400, 300);

        retranslateUi(keyColorRgbFrameItem);

        QMetaObject::connectSlotsByName(keyColorRgbFrameItem);
    } // setupUi

    void retranslateUi(QWidget *keyColorRgbFrameItem)
    {
        keyColorRgbFrameItem->setWindowTitle(QCoreApplication::translate("keyColorRgbFrameItem", "keyColorRgbFrameItem", nullptr));
    } // retranslateUi

};

namespace Ui {
    class keyColorRgbFrameItem: public Ui_keyColorRgbFrameItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_KEYCOLORRGBFRAMEITEM_H
