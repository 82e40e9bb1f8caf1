/********************************************************************************
** Form generated from reading UI file 'keySelectFrame.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_KEYSELECTFRAME_H
#define UI_KEYSELECTFRAME_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_keySelectFrame
{
public:

    void setupUi(QWidget *keySelectFrame)
    {
        if (keySelectFrame->objectName().isEmpty())
            keySelectFrame->setObjectName(QString::fromUtf8("keySelectFrame"));
        keySelectFrame->resize(804, 372);

        retranslateUi(keySelectFrame);

        QMetaObject::connectSlotsByName(keySelectFrame);
    } // setupUi

    void retranslateUi(QWidget *keySelectFrame)
    {
        keySelectFrame->setWindowTitle(QCoreApplication::translate("keySelectFrame", "keySelectFrame", nullptr));
    } // retranslateUi

};

namespace Ui {
    class keySelectFrame: public Ui_keySelectFrame {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_KEYSELECTFRAME_H
