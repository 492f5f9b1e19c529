// The registry of booking values per document code. A document folder registers, at start-up,
// the function that gives one document's booking values; the registry makes it the catalogue
// procedure "s_Dokument_" + code + "_Knjizni_Elementi_Vrednosti_Lista" (parameters "@DokOznaka"
// and "@Id"), which clsDokument::IzlistajVrednostiKnjiznihElemenata and the posting engine find
// by that exact name.
//
//   KnjizneVrednosti::registruj(QStringLiteral("PRI"), [](const QSqlDatabase& db, int id) {
//       RecordSet rs = KnjizneVrednosti::prazanSkup();
//       ... KnjizneVrednosti::dodaj(rs, {.element = "ROBA", .vrednost = iznos, .plId = pl});
//       return rs;
//   });
//
// Sign convention: amounts are given as the document books them (a storno or a return gives
// negative amounts); they are never turned by element. The scheme line's sides and its "-"
// decide where an amount goes. A row whose Element is empty matches no scheme line and is posted
// nowhere.
#pragma once
#include "data/RecordSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zorel::KnjizneVrednosti {

// The rows of one document (read on db, the connection the procedure runs on).
using Izvor = std::function<RecordSet(const QSqlDatabase& db, int id)>;

// The name of the code's values procedure: the code without surrounding blanks; empty when
// that is not a plain name.
QString imeProcedure(const QString& kod);

// Registers the code's values; the code must be a plain name (else Greska), registered once
// (else DvostrukaRegistracija).
void registruj(const QString& kod, Izvor izvor);
void odjavi(const QString& kod);
bool jeRegistrovan(const QString& kod);
QStringList kodovi();

// The columns of a values set, in this order: Element, Vrednost, Pl_Id, Fl_Id, Oj_Id, Tur_Id,
// Tr_Id, Por_Id, Zlg_Id, Trac_Id, Vbp_Id, Rob_Id; with saKontima also Kon_Id, Kon_Id_Upotreba
// and Lager, which only the simpler posting reads.
QStringList kolone(bool saKontima = false);
// An empty set with those columns.
RecordSet prazanSkup(bool saKontima = false);

// One value row; ids of 0 are stored as Null (empty counts as 0).
struct Vrednost {
    QString element;
    double vrednost = 0;
    int plId = 0;
    int flId = 0;
    int ojId = 0;
    int turId = 0;
    int trId = 0;
    int porId = 0;
    int zlgId = 0;
    int tracId = 0;
    int vbpId = 0;
    int robId = 0;
    int konId = 0;
    int konIdUpotreba = 0;
    bool lager = false;
};
// Appends a row to a set made by prazanSkup (the account columns only when it has them); the
// procedure puts the returned set on its first row (RecordSet::zavrsiUcitavanje).
void dodaj(RecordSet& rs, const Vrednost& v);
// Whether the document's values, read through the procedure the posting engine reads, hold an
// amount to post (a row of at least a cent); false when there is no such procedure or it
// fails. A caller refuses a voucher that would post nothing.
bool imaIznos(const QString& kod, int id);
// Balance by construction: the difference that rounding leaves between the total side and the
// rounded rows goes to the largest of `redovi` (by magnitude), kept in cents. Nothing when there
// is no row or no difference.
void dodajRazlikuNajvecem(const std::vector<Vrednost*>& redovi, double razlika);

}  // namespace zorel::KnjizneVrednosti
