import lexo                                     # PYTHONPATH=<prefix>/lib/python3/dist-packages
lexo.load(language="fr")                        # a pack of lexo.packs(); without load, English
sog = lexo.data.find("VitFond")                 # 3: by internal, long or short name; None if none
knots, ms = lexo.Unit.VitesseNoeud, lexo.Unit.VitesseMetreSeconde  # 29 and 30, by internal name
print(lexo.data.long_name(sog), lexo.units.convert(5.0, knots, ms))  # Vitesse fond 2.572..: kn to m/s
assert sog == lexo.Kind.VitFond and lexo.pack_language() == "fr" and lexo.data.find("?") is None
