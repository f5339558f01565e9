ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

H ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

— ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

#ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

H ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

0 ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

K ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

` ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

` ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

U ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

\ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

\ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

\ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

U ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

U ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

? ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

J ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

| ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

| ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

G ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

? ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

B ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

U ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

H ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

z ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

'  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

? ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

[  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

]  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

M ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

O ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

I ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

k ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

U ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

W ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

K ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

A ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

w ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

q ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

P ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

R ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

< ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

*ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

&ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

N ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

{ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl); }

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

!ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

y ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

E ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

.ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

j ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

b ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

d ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

:  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

"  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

+ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

f ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

_ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

= ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

- ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

> ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

F ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

D ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

v ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

T ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

x ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

L ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

g ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

C ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

l ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

(  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

S ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

, ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

t ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

r ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

u ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

)  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

;
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
}
ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

/ ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

n ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

s ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

p ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

a ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

e ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

m ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

o ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

c ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

h ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

i ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}
