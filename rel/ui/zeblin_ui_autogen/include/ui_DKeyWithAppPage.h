/********************************************************************************
** Form generated from reading UI file 'DKeyWithAppPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DKEYWITHAPPPAGE_H
#define UI_DKEYWITHAPPPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DKeyWithAppPage
{
public:
    QVBoxLayout *verticalLayout;
    QSpacerItem *verticalSpacer_Top;
    QFrame *frame_12;
    QVBoxLayout *verticalLayout_App;
    QLabel *label_10;
    QTextEdit *textEdit_appPath;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_Button;
    QSpacerItem *horizontalSpacer_Left;
    QPushButton *pushButton_selectAppPath;
    QSpacerItem *horizontalSpacer_Right;
    QSpacerItem *verticalSpacer_Bottom;

    void setupUi(QWidget *DKeyWithAppPage)
    {
        if (DKeyWithAppPage->objectName().isEmpty())
            DKeyWithAppPage->setObjectName(QString::fromUtf8("DKeyWithAppPage"));
        DKeyWithAppPage->resize(457, 175);
        verticalLayout = new QVBoxLayout(DKeyWithAppPage);
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 3, 3);
        verticalSpacer_Top = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_Top);

        frame_12 = new QFrame(DKeyWithAppPage);
        frame_12->setObjectName(QString::fromUtf8("frame_12"));
        frame_12->setFrameShape(QFrame::NoFrame);
        verticalLayout_App = new QVBoxLayout(frame_12);
        verticalLayout_App->setSpacing(6);
        verticalLayout_App->setObjectName(QString::fromUtf8("verticalLayout_App"));
        verticalLayout_App->setContentsMargins(0, 0, 0, 0);
        label_10 = new QLabel(frame_12);
        label_10->setObjectName(QString::fromUtf8("label_10"));

        verticalLayout_App->addWidget(label_10);

        textEdit_appPath = new QTextEdit(frame_12);
        textEdit_appPath->setObjectName(QString::fromUtf8("textEdit_appPath"));
        textEdit_appPath->setMaximumSize(QSize(16777215, 60));
        textEdit_appPath->setReadOnly(true);

        verticalLayout_App->addWidget(textEdit_appPath);

        frame = new QFrame(frame_12);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        horizontalLayout_Button = new QHBoxLayout(frame);
        horizontalLayout_Button->setObjectName(QString::fromUtf8("horizontalLayout_Button"));
        horizontalLayout_Button->setContentsMargins(0, 0, 0, 0);
        horizontalSpacer_Left = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_Button->addItem(horizontalSpacer_Left);

        pushButton_selectAppPath = new QPushButton(frame);
        pushButton_selectAppPath->setObjectName(QString::fromUtf8("pushButton_selectAppPath"));
        pushButton_selectAppPath->setMinimumSize(QSize(200, 30));

        horizontalLayout_Button->addWidget(pushButton_selectAppPath);

        horizontalSpacer_Right = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_Button->addItem(horizontalSpacer_Right);


        verticalLayout_App->addWidget(frame);


        verticalLayout->addWidget(frame_12);

        verticalSpacer_Bottom = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_Bottom);


        retranslateUi(DKeyWithAppPage);

        QMetaObject::connectSlotsByName(DKeyWithAppPage);
    } // setupUi

    void retranslateUi(QWidget *DKeyWithAppPage)
    {
        DKeyWithAppPage->setWindowTitle(QCoreApplication::translate("DKeyWithAppPage", "Form", nullptr));
        label_10->setText(QCoreApplication::translate("DKeyWithAppPage", "Select App", nullptr));
        textEdit_appPath->setPlaceholderText(QCoreApplication::translate("DKeyWithAppPage", "Please select the path where your app is located", nullptr));
        pushButton_selectAppPath->setText(QCoreApplication::translate("DKeyWithAppPage", "Select application", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DKeyWithAppPage: public Ui_DKeyWithAppPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DKEYWITHAPPPAGE_H
