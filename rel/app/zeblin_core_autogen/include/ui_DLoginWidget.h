/********************************************************************************
** Form generated from reading UI file 'DLoginWidget.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DLOGINWIDGET_H
#define UI_DLOGINWIDGET_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DLoginWidget
{
public:
    QPushButton *pushButton_Login;

    void setupUi(QWidget *DLoginWidget)
    {
        if (DLoginWidget->objectName().isEmpty())
            DLoginWidget->setObjectName(QString::fromUtf8("DLoginWidget"));
        DLoginWidget->resize(282, 366);
        pushButton_Login = new QPushButton(DLoginWidget);
        pushButton_Login->setObjectName(QString::fromUtf8("pushButton_Login"));
        pushButton_Login->setGeometry(QRect(70, 210, 151, 41));

        retranslateUi(DLoginWidget);

        QMetaObject::connectSlotsByName(DLoginWidget);
    } // setupUi

    void retranslateUi(QWidget *DLoginWidget)
    {
        DLoginWidget->setWindowTitle(QCoreApplication::translate("DLoginWidget", "Form", nullptr));
        pushButton_Login->setText(QCoreApplication::translate("DLoginWidget", "Login", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DLoginWidget: public Ui_DLoginWidget {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DLOGINWIDGET_H
