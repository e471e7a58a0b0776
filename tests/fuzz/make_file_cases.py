#!/usr/bin/python3
"""Writes the cases of the fuzzed files from what data/ ships, in code page 936 with CR LF as the build stages it, and
the few that data/ has no file for. Run it by hand and commit what it writes."""
import struct
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
CASES = ROOT / "tests" / "fuzz" / "cases"


def staged(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("gbk")


def put(folder, name, content):
    (CASES / folder).mkdir(parents=True, exist_ok=True)
    (CASES / folder / name).write_bytes(content if isinstance(content, bytes) else staged(content))


def shipped(path):
    return (DATA / path).read_text(encoding="utf-8")


for name, path in [("config_common.ini", "common/Config.ini"), ("config_host.ini", "host/Config.ini"),
                   ("bank.ini", "fundrail/Bank.ini"), ("word_list.ini", "fundrail/WordList.ini")]:
    put("ini_files", name, shipped(path))
put("ini_files", "file_list.ini", "[FileList]\nQuillon.Dat=1\nWares.DAT=\nnotes.txt=1\n")
put("grid_layouts", "bank.ini", shipped("fundrail/Bank.ini"))

# Fragments of the dictionary, each a whole dictionary of its own.
for name in ["shell", "market_pane", "settings", "transfers"]:
    put("dictionary", name + ".dat", shipped(f"dictionary/{name}.xml").replace('encoding="UTF-8"', 'encoding="GBK"'))
put("market_layout", "market.xml", shipped("common/Market.xml").replace('encoding="UTF-8"', 'encoding="GBK"'))
# Nested below a column, which no layout of the program is.
put("market_layout", "nested.xml", '<?xml version="1.0" encoding="GBK"?>\n<Market><col ID="WareID">'
    + "<a>" * 300 + "</a>" * 300 + "</col></Market>\n")

put("grid_filter", "nested.json", '{"any": false, "negated": false, "conditions": ['
    '{"field": "NUM", "operator": "between", "values": ["10", "20"]},'
    '{"field": "WAREID", "operator": "in", "values": ["TEA01", "WIN01"]}],'
    '"groups": [{"any": true, "negated": true, "conditions": [{"field": "WAREID", "operator": "like", "values": ["T%"]},'
    '{"field": "NUM", "operator": "blank", "values": []}], "groups": []}]}')

for name in ["GuideTree.Dat", "RZGuideTree.Dat"]:
    put("guide_files", name, shipped("quillon/" + name))
put("guide_files", "MSGTree.dat", shipped("common/MSGTree.dat"))
put("guide_files", "included.Dat", "根,0,1,0,0,0,1,0,,TVQFrameDownOrder,\n  子,0,2,0,1,1,1,3,GH,TradeChgApply,\n"
                                   "EXP RZGuideTree.Dat\n    孙,0,3,0,2,2,0,4,,,\n")
# Includes that lead out of the program's folder, and one file named again and again.
put("guide_files", "includes.Dat", "根,0,1\nEXP ../../../etc/hostname\nEXP ..\\..\\etc\\hostname\n"
    + "EXP MSGTree.dat\n" * 200)
put("guide_files", "messages.log", " LGerror \x012026-03-09 09:00:00\x01拒绝\x01more\nlgInfo\x012024-02-29 15:00:00\x01收市\n")

def bank_frame(body, last):
    """A plain frame of a transfer's reply with one column."""
    header = (b"90004".ljust(41) + str(len(body)).encode().ljust(5) + (b"N" if last else b"Y").ljust(5) + b"00000"
              + b"\x01")
    payload = header.ljust(100) + body
    return b"%04d20" % len(payload) + payload


# A transfer's reply of empty rows, a byte each, more than a reply may hold.
put("bank_frames", "empty_rows.bin",
    b"\0" + bank_frame(b"A\x08" + b"\x08" * 9500, False) * 11 + bank_frame(b"A\x081\x08", True))

put("client_icon", "Client.icon", (DATA / "quillon/Client.icon").read_bytes())

# One note of A4 for a quarter note, and a tenth of a second of a tone at 8 kHz.
put("midi_files", "one_note.mid", bytes.fromhex("4d546864000000060000000100604d54726b0000000f00c0000090456460804540"
                                                "00ff2f00"))
put("midi_files", "two_tracks.mid", bytes.fromhex("4d546864000000060001000200604d54726b0000000b00ff510307a12000ff2f00"
                                                  "4d54726b0000001200c01800903c5a30903c0000ff0603656e6400ff2f00"))
(CASES / "wave_files").mkdir(parents=True, exist_ok=True)
for name, width in [("tone_8bit.wav", 1), ("tone_16bit.wav", 2)]:
    with wave.open(str(CASES / "wave_files" / name), "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(width)
        sound.setframerate(8000)
        samples = [int(100 * ((i // 8) % 2 * 2 - 1)) for i in range(800)]
        sound.writeframes(bytes(s + 128 for s in samples) if width == 1 else struct.pack(f"<{len(samples)}h", *samples))
# A kilobyte of samples under a chunk that claims 4 GB of them.
put("wave_files", "claims_4gb.wav", b"RIFF" + struct.pack("<I", 0xFFFFFFFF) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1,
    8000, 16000, 2, 16) + b"data" + struct.pack("<I", 0xFFFFFFFF) + bytes(1024))

# The descriptions of XMLS: cards for the card templates' cases, the rest for those of the pick-up details.
for folder, names in [("card_template", ["PickAddr.xml", "Mask.xml"]),
                      ("pick_up_descriptions", ["PickInfo.xml", "SpecInfo.xml"])]:
    for name in names:
        put(folder, name, shipped("quillon/XMLS/" + name).replace('encoding="UTF-8"', 'encoding="GBK"'))
put("ini_files", "form_captions.ini",
    "[frmTest]\nlblWare.Caption=商品代码\nbtnOk.Caption=确定(&O)\n[lvTest]\nColumn1=代码\nWidth1=80\nColumn2=名称\n")
