"""Reading the binary PPM screenshots that ImageMagick's import writes."""
import sys


def read_ppm(data):
    """(width, height, pixels): pixels holds r, g, b bytes row by row."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit("need an 8-bit binary PPM")
    return width, height, data[pos + 1:]
