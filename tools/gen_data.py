#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the data files: assets/Data/Help.txt and assets/Data/scores1.dat.

Help.txt: the Dutch help text that scrolls on the help screen; plain text
in Windows-1252, lines ending in CR LF, short lines (at most 45 characters)
so that each fits the scroll box in Arial 12 bold.
scores1.dat: an empty top-10 table: ten lines '"",0,0' ending in CR LF.
"""
import os

HELP = """\
UITLEG bij LUMO

Lumo is een spel voor je geheugen.
Kijk goed, onthoud de figuurtjes
en klik ze daarna terug aan.

HOE GAAT EEN OEFENING ?

Druk op de gele knop "Starten".
Bovenaan zie je nu een rijtje
van 3, 4 of 5 figuurtjes.
Je hebt 10 seconden om ze te onthouden.
Ben je klaar voor die tijd om is,
druk dan nog eens op "Starten".

Daarna zie je alle 25 figuurtjes
in een groot vierkant.
Klik dezelfde figuurtjes aan,
in dezelfde volgorde als in het rijtje.
Let op de tijdbalk: wees op tijd klaar!
Klaar voor de tijd om is?
Druk dan op "Juist ?".

PUNTEN

Voor elk figuurtje op de juiste plaats
krijg je punten:
1 punt bij 3 figuurtjes,
2 punten bij 4 figuurtjes,
3 punten bij 5 figuurtjes.

Alles juist? Dan krijg je nog een
tijdbonus: de seconden die over zijn.
Bij 4 figuurtjes komen er 2 punten bij,
bij 5 figuurtjes 3 punten.
Een deel juist? Dan krijg je 1 punt extra.

INSTELLINGEN

Klik op het tandwiel.
Daar kies je:
- geluidjes aan of uit,
- 3, 4 of 5 figuurtjes,
- 10, 20 of 30 oefeningen.
Druk op "Sluiten" en een nieuwe
reeks oefeningen begint.

MET HET TOETSENBORD

Tab gaat naar de volgende knop,
Enter drukt erop.
In het vierkant gaan de pijltjes
van figuurtje naar figuurtje.
Typ een letter, b voor boom:
dan ga je naar een figuurtje met b.
Ctrl+T zegt hoeveel tijd je nog hebt.
Ctrl+P zegt je punten en de oefening.
F10 brengt je naar het menu onderaan.

MUZIEK

Het eerste muziekplaatje zet de muziek
aan of uit.
Met het tweede muziekplaatje
kies je zelf een deuntje.

DE TOP 10

Na elke oefening komt je score
in de top 10 als hij hoog genoeg is.
Wil je stoppen? Klik dan op de deur.
Dan kun je de top 10 bekijken.

VOOR DE OUDERS

Lumo oefent het korte geheugen,
de aandacht en het kijken.
Begin met 3 figuurtjes en
kies er meer als het goed gaat.

Veel plezier met LUMO !
"""

SCORES_LINE = b'"",0,0\r\n'


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = os.path.join(root, 'assets', 'Data')
    os.makedirs(outdir, exist_ok=True)
    lines = HELP.rstrip('\n').split('\n')
    too_long = [l for l in lines if len(l) > 45]
    if too_long:
        raise SystemExit('help lines too long: %r' % too_long)
    with open(os.path.join(outdir, 'Help.txt'), 'wb') as f:
        f.write(('\r\n'.join(lines) + '\r\n').encode('cp1252'))
    with open(os.path.join(outdir, 'scores1.dat'), 'wb') as f:
        f.write(SCORES_LINE * 10)
    print('data: Help.txt (%d lines), scores1.dat written to %s' % (len(lines), outdir))


if __name__ == '__main__':
    main()
