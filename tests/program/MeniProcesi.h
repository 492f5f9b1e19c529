// The seeded menu of the assembled program: its module roots and the processes under each that
// the main window starts through the dispatcher; closing the windows a test left open.
#pragma once
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>
#include <vector>

namespace zorel::test {

struct Modul {
    int procId;
    const char* ime;
};
inline const Modul kModuli[] = {{1, "OpstiMaticniPodaci"}, {15, "Robno"},
                                {116, "Proizvodnja"},      {129, "Maloprodaja"},
                                {26, "Finansije"},         {22, "OsnovnaSredstva"},
                                {23, "ObracunZarada"},     {24, "GlavnaKnjiga"}};

struct Proces {
    int id;
    QString naziv, klasa, metod;
    int bus, baza;
};

// The processes under a module root, at any depth, that name a class and a method and that the
// main window starts through the dispatcher (not the companion program's), in menu order.
inline std::vector<Proces> procesi(const QSqlDatabase& db, int koren) {
    std::vector<Proces> r;
    QList<int> roditelji{koren};
    while (!roditelji.isEmpty()) {
        const int otac = roditelji.takeFirst();
        RecordSet rs = Sql::upit(
            db,
            QStringLiteral(
                "SELECT p.Proc_Id, p.Proc_Naziv, p.Proc_Metod, p.Kls_Id_BUS, p.Kls_Id_Baza, "
                "p.Proc_CSharp AS Pratilac, k.Kls_Ime FROM Procesi p LEFT JOIN Klase k ON "
                "k.Kls_Id = p.Kls_Id WHERE p.Proc_Id_Roditelj = :o ORDER BY p.Proc_Meni_Rbr, "
                "p.Proc_Id"),
            {{QStringLiteral("o"), otac}});
        for (; !rs.Eof(); rs.MoveNext()) {
            const int id = rs.value(QStringLiteral("Proc_Id")).toInt();
            if (id == otac) continue;
            roditelji << id;
            const QString klasa = rs.value(QStringLiteral("Kls_Ime")).toString();
            const QString metod = rs.value(QStringLiteral("Proc_Metod")).toString();
            const QVariant pratilac = rs.value(QStringLiteral("Pratilac"));
            if (klasa.isEmpty() || metod.isEmpty() || pratilac.isNull() || pratilac.toBool())
                continue;
            r.push_back({id, rs.value(QStringLiteral("Proc_Naziv")).toString(), klasa, metod,
                         rs.value(QStringLiteral("Kls_Id_BUS")).toInt(),
                         rs.value(QStringLiteral("Kls_Id_Baza")).toInt()});
        }
    }
    return r;
}

// Starts the menu process of that caption as the main window starts it; false when the menu has
// none.
inline bool PokreniIzMenija(const QSqlDatabase& db, const QString& naziv) {
    RecordSet rs = Sql::upit(
        db,
        QStringLiteral("SELECT p.Proc_Metod, p.Kls_Id_BUS, p.Kls_Id_Baza, k.Kls_Ime FROM Procesi "
                       "p JOIN Klase k ON k.Kls_Id = p.Kls_Id WHERE p.Proc_Naziv = :n"),
        {{QStringLiteral("n"), naziv}});
    if (rs.Eof()) return false;
    modMetod::PokreniMetod(rs.value(QStringLiteral("Kls_Ime")).toString(),
                           rs.value(QStringLiteral("Proc_Metod")).toString(),
                           rs.value(QStringLiteral("Kls_Id_BUS")).toInt(),
                           rs.value(QStringLiteral("Kls_Id_Baza")).toInt());
    return true;
}

// Closes every window left open (hides one that refuses to close).
// Every dialog cancelled, counted in `broj`.
inline void OdbijajDijaloge(int& broj) {
    Modalno::postaviRukovaoca([&broj](QObject*) {
        ++broj;
        return 0;
    });
}

// The top-level windows shown now.
inline QSet<QWidget*> VidljiviProzori() {
    QSet<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) r.insert(w);
    return r;
}

inline void ZatvoriProzore() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const QPointer<QWidget> p = w;
        w->close();
        if (p && p->isVisible()) p->hide();
    }
    // Windows that delete themselves on closing go now, so no later test finds them by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zorel::test
