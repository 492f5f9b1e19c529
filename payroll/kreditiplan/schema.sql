-- @verzija 1
-- The firm's loans: the creditor (a legal person), the user (a legal person, a natural person or
-- both), the type, the currency with its rate, the value in dinars and in the currency, the
-- interest rates, the grace and instalment periods in months. The credit application and Tr_Id
-- are kept as given and carry no reference. The instalments are rows of Rate with this Kre_Id.
CREATE TABLE Krediti (
    Kre_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Vkr_Id INTEGER REFERENCES Vrste_Kredita,
    Pl_Id_Kreditor INTEGER REFERENCES Pravna_Lica,
    Pl_Id_Korisnik INTEGER REFERENCES Pravna_Lica,
    Fl_Id_Korisnik INTEGER REFERENCES Fizicka_Lica,
    Val_Id INTEGER REFERENCES Valute,
    Krpr_Id INTEGER,
    Tr_Id INTEGER,
    Kre_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Kre_Datum DATETIME,
    Kre_Partija VARCHAR(50),
    Kre_Vrednost DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Kurs DOUBLE PRECISION DEFAULT 1 NOT NULL,
    Kre_Vrednost_U_Devizi DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Grejs_Period DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Period_Rate DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Kamatna_Stopa DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Interkalarna_Kamatna_Stopa DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Krediti_Kom ON Krediti (Kom_Id, Kre_Red_Br);
