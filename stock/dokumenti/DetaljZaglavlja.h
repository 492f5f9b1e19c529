// DetaljZaglavlja: the shared part of the header dialogs of stock documents kept by kind
// (requisitions and loans, shortages, surpluses and write-offs): the kind's id variable, the
// ordinal, number, date and note boxes, the value shown, the lager and warehouse fields, the
// proposal of a new header, the shared fields of a loaded one, the first checks and the save
// tail. The kind lays its form out (its own order, its own fields) and says how its lager is
// chosen; its header is shown and read through its declaration (the record's members redBr,
// brDok, datum, zlgId, magId and proknjizenoRob).
#pragma once
#include "core/modStandardneFunkcije.h"
#include "ui/forma/Detalj.h"
#include "ui/forma/DokumentKolone.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace zorel {

class VezaPolje;

class DetaljZaglavlja : public Detalj {
    Q_OBJECT
  public:
    int id() const;

    // The lager's "...": the kind's chooser.
    Q_INVOKABLE void cmdZlg_Click() { izaberiLager(); }

  protected:
    DetaljZaglavlja(const char* ime, const char* natpis, const char* idDokumenta, QWidget* parent);

    // The proposal of a new header: the firm's next ordinal and number of today's year
    // ("001/26" for width 6), today (whatever date is chosen later), and the location proposed.
    struct Predlog {
        int redBr = 0;
        QString brDok;
        QDateTime datum;
        int zlgId = 0;
        QString zlgNaziv;
    };

    virtual void izaberiLager() = 0;
    void postaviId(int id);
    // "Vrednost:" with the value and "din", then "Napomena:".
    void dodajVrednostINapomenu(QFormLayout* f);
    // `uslov` narrows the firm's headers both proposals count (the number's further by
    // `uslovBroja`).
    static Predlog predlog(const QString& tabela, const QString& kolonaRbr,
                           const QString& kolonaBroja, int sirinaBroja,
                           const std::vector<modStandardneFunkcije::Uslov>& uslov = {},
                           const std::vector<modStandardneFunkcije::Uslov>& uslovBroja = {});
    // A new header of a document kept outside the firm's own location ("Nas lager"): under
    // per-location numbering of the code the location chooser opens at once and a chosen
    // location counts its own numbers, else the default location is proposed; the numbers
    // (width 7) over the firm's headers outside its own location.
    static Predlog predlogPoLageru(const QString& kod, const QString& tabela,
                                   const QString& kolonaRbr, const QString& kolonaBroja);
    // A new header `z` with the proposal, shown through its declaration: its other references
    // empty, the value cleared and the warehouse's button shown.
    template <class Z>
    void predlozi(std::span<const dokument::Polje<Z>> polja, const Predlog& p, Z z = {}) {
        z.redBr = p.redBr;
        z.brDok = p.brDok;
        z.datum = p.datum;
        forma::prikazi(*this, polja, z);
        if (p.zlgId > 0)
            if (const auto* f = zapis::nadji(polja, QLatin1String("Zlg_Id")))
                forma::prikazi(*this, forma::poljeForme(*f), p.zlgId, p.zlgNaziv);
        novoZaglavlje();
    }
    // The loaded header through its declaration, `red` the row of the names its references
    // show: the warehouse's button only with a warehouse, neither choosing button on a posted
    // document.
    template <class Z>
    void prikaziZapis(std::span<const dokument::Polje<Z>> polja, const Z& z, const RecordSet* red) {
        forma::prikazi(*this, polja, z, true, true, {}, red);
        ucitanoZaglavlje(z.magId, z.proknjizenoRob);
    }
    // The ordinal's checks, then (when asked) the number's, on the boxes as typed; empty when
    // they pass.
    template <class Z>
    QString proveriRedniIBroj(std::span<const dokument::Polje<Z>> polja, bool broj) const {
        return proveriRedniIBroj(tekstClana(polja, &Z::redBr), tekstClana(polja, &Z::brDok), broj);
    }
    // The saved numbers shown (the next free ones when another workstation took the proposal).
    template <class Z>
    void prikaziBrojeve(std::span<const dokument::Polje<Z>> polja, const Z& z) {
        for (const dokument::Polje<Z>* f :
             {poljeClana(polja, &Z::redBr), poljeClana(polja, &Z::brDok)})
            if (f)
                forma::prikazi(*this, forma::poljeForme(*f), zapis::vrednost(z, *f),
                               static_cast<const RecordSet*>(nullptr));
    }

    // A declared member's control showing a value the dialog has of its own (an opener's, a
    // cleared check).
    template <class Z, class T>
    void prikaziClan(std::span<const dokument::Polje<Z>> polja, T Z::*clan, const QVariant& v) {
        if (const auto* f = poljeClana(polja, clan); f && f->kontrola)
            forma::prikazi(*this, forma::poljeForme(*f), v, static_cast<const RecordSet*>(nullptr));
    }

    // Adds (`dodaj` the new id, 0 after a reported error, -1 when none came) or changes
    // (`izmeni`); -1 is "Greska pri unosu" under `naslov`, 1 or more the id and the dialog
    // closes; a view saves nothing.
    void snimiZaglavlje(const QString& naslov, const std::function<int()>& dodaj,
                        const std::function<bool()>& izmeni);

  private:
    void novoZaglavlje();
    void ucitanoZaglavlje(int magId, bool proknjizeno);
    QString proveriRedniIBroj(const QString& rbr, const QString& brDok, bool broj) const;
    // The declared field of a member, and the text its box holds.
    template <class Z, class T>
    static const dokument::Polje<Z>* poljeClana(std::span<const dokument::Polje<Z>> polja,
                                                T Z::*clan) {
        for (const dokument::Polje<Z>& f : polja)
            if (const auto* c = std::get_if<T Z::*>(&f.clan); c && *c == clan) return &f;
        return nullptr;
    }
    template <class Z, class T>
    QString tekstClana(std::span<const dokument::Polje<Z>> polja, T Z::*clan) const {
        const auto* f = poljeClana(polja, clan);
        return f ? forma::otkucano(*this, forma::poljeForme(*f)) : QString();
    }

  protected:
    const char* idDokumenta_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QLineEdit* txtNapomena;
    QLabel* lblVrednost;
    VezaPolje *lager_, *magacin_;
};

}  // namespace zorel
