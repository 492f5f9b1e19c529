// The frame of the books kept by period (TK, KEPU, KPO, PK) on the shared register: the period,
// chosen under "Selekcija" and F10 and before the book first shows; the book's menu; its own
// rows added, changed, viewed and deleted through its dialog (a book without such rows leaves
// the four at nothing).
#pragma once
#include "ui/forma/Registar.h"

#include <QDate>

namespace zorel {

class RegistarKnjige : public Registar {
    Q_OBJECT
  public:
    QDate dtOd, dtDo;

    Q_INVOKABLE void Show();
    // The book's selection; true when the user confirmed it.
    Q_INVOKABLE virtual bool Selekcija() = 0;

  protected:
    struct Knjiga {
        const char* meni;            // the menu's object name, "mnuTK"
        const char* natpis;          // and its text, "TK.."
        bool izvoz = false;          // "Izvoz" / "U Excel" in the menu
        QString naslovPoruka;        // the title of the delete question and its failure
        bool tekucaGodina = true;    // the period starts as the current year
        bool sortiraNaslov = false;  // a click on a heading sorts
    };
    RegistarKnjige(Registar::Opis opis, Knjiga knjiga, QWidget* parent);
    // The books' buttons: add, change, delete, view, sort, selection, filter, search, print,
    // sum and the four moves.
    static QStringList dugmadKnjige();

    // The period dialog over dtOd..dtDo; false when the user cancelled.
    bool IzaberiPeriod();

    // The book's own rows: the current one's id (0: none, or a row built from a document), its
    // dialog (the id it ends with) and its deletion.
    virtual int tekuciRucniId() const { return 0; }
    virtual int dijalogReda(int /*editMod*/, int /*id*/) { return 0; }
    virtual bool brisiRed(int /*id*/) { return false; }
    // After a deletion: the book built again.
    virtual void posleBrisanja() { Ucitaj(); }

    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QString naslov_, naslovPoruka_;
    bool izabrano_ = false;
};

}  // namespace zorel
