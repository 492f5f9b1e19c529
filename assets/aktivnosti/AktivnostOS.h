// AktivnostOS: one activity of a fixed asset (Aktivnosti_OS), its members in the order of the
// arguments of clsAktivnosti_OS::Dodaj, then the table's own and what the view gives beside it.
// The activity ("AOS") is declared once: its fields on the dialog F_Aktivnosti_OS_Det and the
// register F_Aktivnosti_OS_Lista.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct AktivnostOS {
    // Ids of 0 or less are stored as Null.
    int lngTaosId = 0, lngOsId = 0, lngOjId = 0, lngZurId = 0, lngZirId = 0;
    int lngRedBr = 0;
    QDateTime dtDatum;
    int lngKolicina = 0;
    double dblVrednost = 0;
    QString strInventarniBroj, strInventarniBrojDo;  // 20 characters each
    QString strNapomena;                             // 250 characters
    // The table's own and the view's.
    int aosId = 0, zoosId = 0;
    bool proknjizeno = false;
    double nabavnaVrednost = 0, otpisanaVrednost = 0;
    QString taosNaziv, osNaziv, ojSifra;
};

extern const std::span<const dokument::Polje<AktivnostOS>> kAktivnostOS;
// "AOS": the activity with its dialog and register (the register's columns first).
dokument::Opis opisAktivnostiOS();
extern const dokument::Tabela kTabelaAktivnostiOS;

}  // namespace zorel
