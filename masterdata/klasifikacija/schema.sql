-- @verzija 1
-- Tax rates, article types, units of measure, and the article groups and categories of the
-- firms. Rates, types and units are shared by all firms.
-- @tabela Porezi
-- @tabela Tipovi_Roba
-- @tabela Jedinice_Mere
CREATE TABLE Grupe_Roba (
    Grp_Id @ID@,
    Kom_Id INTEGER REFERENCES Komitenti,
    Grp_Tip INTEGER,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Grp_Id_Roditelj INTEGER,
    Grp_Red_Br INTEGER,
    Grp_Naziv VARCHAR(100),
    Grp_Opis VARCHAR(250),
    Grp_Oznaka VARCHAR(30),
    Grp_Slika VARCHAR(255)
);
CREATE INDEX Grupe_Roba_Kom ON Grupe_Roba (Kom_Id, Grp_Red_Br);
CREATE INDEX Grupe_Roba_Roditelj ON Grupe_Roba (Grp_Id_Roditelj);
CREATE INDEX Grupe_Roba_Naziv ON Grupe_Roba (Grp_Naziv);
-- The rows other parts name by id (tax rate 4, article type 13, unit 750) or by rate and mark.
INSERT INTO Porezi (Por_Id, Por_Sifra, Por_Stopa, Por_Stopa_O, Por_Stopa_V, Por_Stopa_N, Por_Opis, Por_Opis_O, Por_Opis_V, Por_Opis_N, Por_PDV, Por_Pozicija, Por_Fiskalna_Oznaka) VALUES (1, '01', 0, 0, 0, 0, 'Bez PDV-a', '', '', '', -1, '', '');
INSERT INTO Porezi (Por_Id, Por_Sifra, Por_Stopa, Por_Stopa_O, Por_Stopa_V, Por_Stopa_N, Por_Opis, Por_Opis_O, Por_Opis_V, Por_Opis_N, Por_PDV, Por_Pozicija, Por_Fiskalna_Oznaka) VALUES (2, '02', 8, 0, 0, 0, 'Posebna stopa PDV-a 8%', '', '', '', -1, '', '');
INSERT INTO Porezi (Por_Id, Por_Sifra, Por_Stopa, Por_Stopa_O, Por_Stopa_V, Por_Stopa_N, Por_Opis, Por_Opis_O, Por_Opis_V, Por_Opis_N, Por_PDV, Por_Pozicija, Por_Fiskalna_Oznaka) VALUES (3, '03', 18, 0, 0, 0, 'Opšta stopa PDV-a 18%', '', '', '', -1, '', '');
INSERT INTO Porezi (Por_Id, Por_Sifra, Por_Stopa, Por_Stopa_O, Por_Stopa_V, Por_Stopa_N, Por_Opis, Por_Opis_O, Por_Opis_V, Por_Opis_N, Por_PDV, Por_Pozicija, Por_Fiskalna_Oznaka) VALUES (4, '04', 20, 0, 0, 0, 'Opšta stopa PDV-a 20%', '', '', '', -1, '', '');
INSERT INTO Porezi (Por_Id, Por_Sifra, Por_Stopa, Por_Stopa_O, Por_Stopa_V, Por_Stopa_N, Por_Opis, Por_Opis_O, Por_Opis_V, Por_Opis_N, Por_PDV, Por_Pozicija, Por_Fiskalna_Oznaka) VALUES (5, '05', 10, 0, 0, 0, 'Posebna stopa PDV-a 10%', '', '', '', -1, '', '');
INSERT INTO Tipovi_Roba (Tr_Id, Tr_Sifra, Tr_Naziv, Tr_Oznaka) VALUES (1, '01', 'USLUGE', 'USL');
INSERT INTO Tipovi_Roba (Tr_Id, Tr_Sifra, Tr_Naziv, Tr_Oznaka) VALUES (2, '02', 'PROIZVODI', 'PRO');
INSERT INTO Tipovi_Roba (Tr_Id, Tr_Sifra, Tr_Naziv, Tr_Oznaka) VALUES (3, '03', 'INVENTAR', 'INV');
INSERT INTO Tipovi_Roba (Tr_Id, Tr_Sifra, Tr_Naziv, Tr_Oznaka) VALUES (13, '13', 'ROBA', 'ROB');
INSERT INTO Jedinice_Mere (Jm_Id, Jm_Naziv, Jm_Oznaka) VALUES (750, 'komad', 'kom');
INSERT INTO Jedinice_Mere (Jm_Id, Jm_Naziv, Jm_Oznaka) VALUES (751, 'kilogram', 'kg');
INSERT INTO Jedinice_Mere (Jm_Id, Jm_Naziv, Jm_Oznaka) VALUES (752, 'litar', 'l');
INSERT INTO Jedinice_Mere (Jm_Id, Jm_Naziv, Jm_Oznaka) VALUES (753, 'metar', 'm');
