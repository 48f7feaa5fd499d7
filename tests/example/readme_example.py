import lexo                                     # PYTHONPATH=<prefix>/lib/python3/dist-packages
lexo.load(language="fr")                        # a pack installed with Lexo; without load, English
sog = lexo.data.find("VitFond")                 # 3: by internal, long or short name; None if none
print(lexo.data.long_name(sog), lexo.units.convert(5.0, 29, 30))  # Vitesse fond 2.572..: kn to m/s
assert sog == 3 and lexo.data.find(lexo.data.short_name(sog)) == sog and lexo.data.find("?") is None
