// VezaPolje: a reference field of a card: the label shows the chosen value's name and keeps its
// id as text in the "Tag" property (empty: none), the "..." button beside it calls what the
// card gives. The chooser is opened by its class name through the dispatcher, shown modally and
// read back through its result properties. The label (NatpisVeze) keeps its size whatever the
// name: a long one is cut, whole in its tool tip.
#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace zorel {

class VezaPolje : public QWidget {
    Q_OBJECT
  public:
    struct Izbor {
        QString forma;     // the chooser's class name
        QByteArray id;     // its result properties
        QByteArray naziv;  // the name
        // The name converted for display (code-page letters to Unicode), or shown as stored.
        bool pretvoriNaziv = true;
        // The chooser's inputs, set by name before it opens (the generic chooser's class, key).
        QVariantMap ulazi = {};
        // The name is the chosen row's field `naziv`, read through the chooser's
        // PoljeIzabranog (the generic chooser), not a property of its own.
        bool nazivIzReda = false;
    };

    VezaPolje(const char* natpis, const char* dugme, Izbor izbor, QWidget* parent = nullptr);
    // The "..." button calls the card's member.
    template <class Forma>
    VezaPolje(const char* natpis, const char* dugme, Izbor izbor, Forma* forma,
              void (Forma::*klik)())
        : VezaPolje(natpis, dugme, std::move(izbor)) {
        naKlik(forma, [forma, klik] { (forma->*klik)(); });
    }
    // What the "..." button does, for as long as `primalac` lives.
    void naKlik(QObject* primalac, std::function<void()> klik);
    // The "..." button chooses by itself, or clears a set field and chooses for an empty one.
    enum class Radnja { Izaberi, IzaberiIliObrisi };
    void naKlik(Radnja r);

    int id() const;  // 0: none
    // A Null or invalid id, or one of 0 or below, clears the field.
    void postavi(const QVariant& id, const QString& naziv);
    void obrisi();
    // The chooser, with `ulaz` set to `vrednostUlaza` first when given; true when it gave an id
    // above 0, which is then shown. "Meni nije definisan" when the chooser cannot be made.
    bool izaberi(const char* ulaz = nullptr, int vrednostUlaza = 0);
    // The same, the chooser's inputs set by `pripremi`.
    bool izaberiSa(const std::function<void(QObject*)>& pripremi);
    // A set field is cleared, an empty one chosen.
    void izaberiIliObrisi();
    // A stored name as this field shows it.
    QString zaPrikaz(const QString& naziv) const;

    QLabel* natpis() const { return natpis_; }
    QPushButton* dugme() const { return dugme_; }

  private:
    Izbor izbor_;
    QLabel* natpis_;
    QPushButton* dugme_;
};

}  // namespace zorel
