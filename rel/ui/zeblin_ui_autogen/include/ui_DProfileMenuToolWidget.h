/********************************************************************************
** Form generated from reading UI file 'DProfileMenuToolWidget.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DPROFILEMENUTOOLWIDGET_H
#define UI_DPROFILEMENUTOOLWIDGET_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DProfileMenuToolWidget
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Normal;
    QVBoxLayout *verticalLayout_2;
    QLabel *label_CreateNew;
    QLabel *label_Delete;
    QLabel *label_Export;
    QLabel *label_Import;
    QLabel *label_ModifyNanme;

    void setupUi(QWidget *DProfileMenuToolWidget)
    {
        if (DProfileMenuToolWidget->objectName().isEmpty())
            DProfileMenuToolWidget->setObjectName(QString::fromUtf8("DProfileMenuToolWidget"));
        DProfileMenuToolWidget->resize(456, 209);
        DProfileMenuToolWidget->setStyleSheet(QString::fromUtf8("QLabel{color: rgb(175, 175, 175); background-color: rgb(32, 32, 55); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QLabel:hover{background-color: rgb(42, 42, 65);}"));
        verticalLayout = new QVBoxLayout(DProfileMenuToolWidget);
        verticalLayout->setSpacing(3);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 3, 3);
        frame_Normal = new QFrame(DProfileMenuToolWidget);
        frame_Normal->setObjectName(QString::fromUtf8("frame_Normal"));
        frame_Normal->setFrameShape(QFrame::StyledPanel);
        frame_Normal->setFrameShadow(QFrame::Raised);
        verticalLayout_2 = new QVBoxLayout(frame_Normal);
        verticalLayout_2->setSpacing(3);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        label_CreateNew = new QLabel(frame_Normal);
        label_CreateNew->setObjectName(QString::fromUtf8("label_CreateNew"));
        label_CreateNew->setAlignment(Qt::AlignCenter);

        verticalLayout_2->addWidget(label_CreateNew);

        label_Delete = new QLabel(frame_Normal);
        label_Delete->setObjectName(QString::fromUtf8("label_Delete"));
        label_Delete->setAlignment(Qt::AlignCenter);

        verticalLayout_2->addWidget(label_Delete);

        label_Export = new QLabel(frame_Normal);
        label_Export->setObjectName(QString::fromUtf8("label_Export"));
        label_Export->setAlignment(Qt::AlignCenter);

        verticalLayout_2->addWidget(label_Export);

        label_Import = new QLabel(frame_Normal);
        label_Import->setObjectName(QString::fromUtf8("label_Import"));
        label_Import->setAlignment(Qt::AlignCenter);

        verticalLayout_2->addWidget(label_Import);

        label_ModifyNanme = new QLabel(frame_Normal);
        label_ModifyNanme->setObjectName(QString::fromUtf8("label_ModifyNanme"));
        label_ModifyNanme->setAlignment(Qt::AlignCenter);

        verticalLayout_2->addWidget(label_ModifyNanme);


        verticalLayout->addWidget(frame_Normal);


        retranslateUi(DProfileMenuToolWidget);

        QMetaObject::connectSlotsByName(DProfileMenuToolWidget);
    } // setupUi

    void retranslateUi(QWidget *DProfileMenuToolWidget)
    {
        DProfileMenuToolWidget->setWindowTitle(QCoreApplication::translate("DProfileMenuToolWidget", "DProfileMenuToolWidget", nullptr));
        label_CreateNew->setText(QCoreApplication::translate("DProfileMenuToolWidget", "Create", nullptr));
        label_Delete->setText(QCoreApplication::translate("DProfileMenuToolWidget", "Delete", nullptr));
        label_Export->setText(QCoreApplication::translate("DProfileMenuToolWidget", "Export", nullptr));
        label_Import->setText(QCoreApplication::translate("DProfileMenuToolWidget", "Import", nullptr));
        label_ModifyNanme->setText(QCoreApplication::translate("DProfileMenuToolWidget", "Modify Name", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DProfileMenuToolWidget: public Ui_DProfileMenuToolWidget {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DPROFILEMENUTOOLWIDGET_H
